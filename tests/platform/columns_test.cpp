/*
 * Declares a Layout whose columns come singly and in Party groups, then checks their order, their
 * lower-case names and the lookup by name.
 */
#include "platform/schema/table.h"

#include <gtest/gtest.h>

namespace vestar {
namespace {

/// A party's columns, named by its role and the member, as documents declare them.
struct Party {
    // Both columns register with the owning layout, not with Party, so they follow its other
    // columns in member order; CARRIER and Name join to carriername.
    Party(Layout* owner, const QString& role) : name(owner, {role, "Name"}), city(owner, {role, "city"}) {}
    Memo name;
    Memo city;
};

struct Shipment : Layout {
    Shipment() : Layout("shipment") {}
    Text code{this, "code", 10};
    Text capitals{this, "TotalMass", 10};
    Text croatian{this, "Šifra", 10};
    Memo madeAtRunTime{this, QString("Re") + "Mark"};
    Party consignor{this, "consignor"};
    Party carrier{this, "CARRIER"};
};
const Shipment shipment;

TEST(Columns, AreNamedInLowerCaseHoweverTheyAreDeclared) {
    QStringList names;
    for (const DeclaredColumn* column : shipment.declaredColumns())
        names << column->name;
    EXPECT_EQ(names.join(' '), "code totalmass šifra remark consignorname consignorcity carriername carriercity");
    EXPECT_EQ(shipment.findColumn("CONSIGNORNAME"), &shipment.consignor.name);
    EXPECT_EQ(shipment.findColumn("Šifra"), &shipment.croatian);
}

TEST(Columns, ANameChangedElsewhereLeavesTheColumnsOwn) {
    // QString copies share their data until one is written, so these writes must detach the copy.
    QString copy = shipment.consignor.city.name;
    copy[0] = u'x';
    copy += "name";
    EXPECT_EQ(copy, "xonsignorcityname");
    EXPECT_EQ(shipment.consignor.city.name, "consignorcity");
}

} // namespace
} // namespace vestar
