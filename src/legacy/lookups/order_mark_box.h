#pragma once

#include "legacy/lookups/seek_box.h"
#include "platform/schema/table.h"

namespace vestar {

/// The marks of the kinds of order, each with its name and the number of its first order.
struct OrderMarks : Table {
    OrderMarks() : Table("oznal") { addIndex({{&oz_nal}, true, "Nalog s tom oznakom već postoji."}); }
    Text oz_nal{this, "oz_nal", 2, {.caption = "Oznaka"}};
    Text naziv_nal{this, "naziv_nal", 40, {.caption = "Naziv naloga"}};
    Number br_nal{this, "br_nal", 8, 0, {.caption = "Broj naloga"}};
};
extern const OrderMarks oznal;

/// "d_oznal": the marks in their order, of which Enter hands one to the box that asks.
void runOrderMarkLookup(const LookupRequest& request);

/// The box of an order's mark: two upper-case characters sought among the marks, whose name goes to the sibling
/// `txtnaziv_nal` and whose number to `org_br_nal`; F5 opens "d_oznal". A mark that is not there is told
/// "Nalog sa tom oznakom ne postoji !" and refused; one that is disables `txtbrnal`, enables `txtdatknj` and shows
/// `txtnaziv_nal`.
class OrderMarkBox : public SeekBox {
public:
    explicit OrderMarkBox(FieldSource source = ColumnSpec{"oz_nal", ColumnType::Text, 2});

private:
    bool markValid();
    QWidget* sibling(const char* name) const;
};

} // namespace vestar
