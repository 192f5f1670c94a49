/*
 * Lays out the form for information on a non-arrived movement and fills it from a received
 * enquiry.
 */
#include "transit/non_arrival/editor.h"

#include "transit/non_arrival/request.h"

namespace vestar {

NonArrivalView::NonArrivalView() {
    information.setPlaceholderText("Upišite oznake dostupnih dokumenata");
    setScrollingContent(Column{
        Row{number, date, place, mrn},
        Row{office, authority},
        Row{Column{principal, carnetHolder}, Column{consignee}},
        Box{"Informacije o pošiljci", Form{tc11Delivered, Labelled{"Datum izdavanja potvrde TC11", tc11Date}, onPaper},
            information},
    });
}

bool NonArrivalEditor::takeOver(const QString& received) {
    // Without a request in the text the cursor stays untouched, and the result tells the caller
    // so.
    const std::optional<Record> answer = answerToRequest(received);
    if (answer)
        cursor().assign(*answer);
    return answer.has_value();
}

} // namespace vestar
