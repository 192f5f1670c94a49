/*
 * Checks how an order's mark typed or chosen in its box fills and switches the other fields of a
 * screen. The fixture stores two marks, OrderScreen puts the box beside the fields, and the tests
 * either type a mark or pick one from the list that F5 opens.
 */
#include "controls/containers/container.h"
#include "controls/controls.h"
#include "data/database/db.h"
#include "legacy/install.h"
#include "legacy/lookups/order_mark_box.h"
#include "platform/sql/select.h"
#include "support/office.h"
#include "support/test_support.h"

namespace vestar {
namespace {

/// An order's mark with the name and number that it brings, the order's own number and its booking date.
struct OrderScreen : Container {
    // Nothing here connects the box to the fields. They share its container and carry set names,
    // so treat those names as part of the test.
    OrderMarkBox mark;
    TextField name{ColumnSpec{"naziv", ColumnType::Text, 40}, {.name = "txtnaziv_nal"}};
    TextField first{ColumnSpec{"broj", ColumnType::Number, 8}, {.name = "org_br_nal"}};
    TextField number{ColumnSpec{"brnal", ColumnType::Number, 8}, {.name = "txtbrnal"}};
    TextField booked{ColumnSpec{"datknj", ColumnType::Date}, {.name = "txtdatknj"}};

    OrderScreen() : Container("host") {
        setContent(Column{mark, name, first, number, booked});
        // The name starts hidden and the date disabled, so that a known mark can be seen to change
        // both.
        name.hide();
        booked.setEnabled(false);
    }
};

struct OrderMarkBoxes : testing::Test {
    OrderMarkBoxes() {
        // RN is stored before PN, so a list that shows PN first must have been sorted.
        for (const auto& [mark, name, number] : {std::tuple{"RN", "Radni nalog", 100}, {"PN", "Putni nalog", 500}})
            insertRow(db(), oznal, {{oznal.oz_nal, mark}, {oznal.naziv_nal, name}, {oznal.br_nal, Decimal(number)}});
    }
    Office office{{.module = addLegacyTables}};
};

TEST_F(OrderMarkBoxes, AKnownMarkBringsItsOrderAndAnUnknownOneIsRefused) {
    OrderScreen host;
    host.show();
    const Screen screen(&host);
    // The mark is typed in small letters and comes back as PN, so it matches the stored one.
    screen.fill("oz_nal", "pn");
    EXPECT_EQ(host.mark.value().text(), "PN");
    EXPECT_EQ(host.name.value().text(), "Putni nalog");
    EXPECT_EQ(host.first.value(), Value(Decimal(500)));
    EXPECT_FALSE(host.number.isEnabled());
    EXPECT_TRUE(host.booked.isEnabled());
    EXPECT_TRUE(host.name.isVisible());
    EXPECT_NE(host.mark.statusColour(), StatusColour::Invalid);

    script().expectMessage("Nalog sa tom oznakom ne postoji !");
    screen.fill("oz_nal", "xy");
    EXPECT_EQ(script().asked.last().title, "Pazite !");
    EXPECT_EQ(script().asked.last().buttons, QStringList("OK"));
    EXPECT_EQ(host.mark.statusColour(), StatusColour::Invalid);
    EXPECT_FALSE(host.mark.valueIsValid());
}

TEST_F(OrderMarkBoxes, F5ChoosesAMarkFromTheMarksInTheirOrder) {
    OrderScreen host;
    host.show();
    const Screen screen(&host);
    QStringList listed;
    office.onDialog([&](Screen form) {
        listed = form.column("Oznaka");
        // Down moves from PN, the first row, to RN, and Return takes it. The fields then fill as
        // they do for a typed mark.
        form.key("Down, Return");
    });
    screen.focus("oz_nal").key("F5");
    EXPECT_EQ(listed, QStringList({"PN", "RN"}));
    EXPECT_EQ(host.mark.value().text(), "RN");
    EXPECT_EQ(host.name.value().text(), "Radni nalog");
    EXPECT_FALSE(host.number.isEnabled());
    EXPECT_TRUE(script().asked.isEmpty());
}

} // namespace
} // namespace vestar
