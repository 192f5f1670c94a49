#pragma once

#include "controls/containers/container.h"
#include "controls/cursor_watch.h"
#include "controls/fields/combo_field.h"
#include "controls/fields/text_field.h"
#include "master/partners/trader.h"

namespace vestar {

/// What the trader and the driver block share: a titled frame with one party's fields. F5 in the name lists the
/// register by the typed beginning, a name that the register holds fills the rest, and the type locks or frees the
/// fields. The block's objectName is the role, and each field's is its column.
class PartyBlock : public Group {
public:
    TextField fldName;
    TextField fldStrAndAdr;
    TextField fldPostCode;
    TextField fldCity;
    TextField fldCtyCode;
    TextField fldCtyName;
    ComboField fldType;
    TextField fldTin;
    TextField fldId; ///< hidden

    void bindControls() override;
    void refreshNode() override;

protected:
    PartyBlock(const Trader& party, const QString& title, QList<Choice> types, FieldOptions tinOptions);

    /// Lays out the three lines of every party, and `more` under them. The derived constructor calls it once.
    void arrangeLines(std::vector<Item> more = {});
    /// The name has passed its check. `row` is the register's, and empty when it does not hold the name.
    virtual void nameAccepted(const Record& row) = 0;
    /// Gives each field but name and type the value under its column's name, or else empties it, with its checks.
    void fill(const Record& values);
    /// Runs whenever the current row, or a value in it, has changed.
    virtual void followRow();
    void showEvent(QShowEvent* event) override;

    const Trader& m_party;

private:
    std::vector<TextField*> addressFields();
    void typeChosen();

    CursorWatch m_watch;
};

} // namespace vestar
