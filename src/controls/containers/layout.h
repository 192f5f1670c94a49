#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

class QWidget;

namespace vestar {

/// One part of a layout expression, which reads like the form it makes. Tab follows the order of writing.
///
///     setContent(Tabs{Page{"pghead", "Osnovni podaci",
///                          Row{Column{consignor, consignee, Row{ctyDispatch, ctyDestination}},
///                              Column{Form{typeOfDeclaration, lrn, mrn}, transitOffices}}}});
///
/// Fields and grids bring their captions: above them in a Row or Column, to their left in a Form.
struct Item {
    enum class Kind { Widget, Text, Stretch, Row, Column, Form, Labelled, Bare, Box, Page, Tabs };

    /// A member of the view. It stays the view's, whichever of the two is destroyed first.
    Item(QWidget& member) : kind(Kind::Widget), widget(&member), borrowed(true) {}
    /// A widget made with `new`, which the container then owns.
    Item(QWidget* owned) : kind(Kind::Widget), widget(owned) {}
    /// A plain label.
    Item(const char* label) : kind(Kind::Text), text(QString::fromUtf8(label)) {}
    Item(Kind kind, std::vector<Item> parts, QString text = {}, QString name = {})
        : kind(kind), parts(std::move(parts)), text(std::move(text)), name(std::move(name)) {}

    Kind kind;
    QWidget* widget = nullptr;
    bool borrowed = false;
    std::vector<Item> parts;
    QString text;
    QString name;
};

/// Side by side.
struct Row : Item {
    Row(std::initializer_list<Item> parts) : Item(Kind::Row, parts) {}
    explicit Row(std::vector<Item> parts) : Item(Kind::Row, std::move(parts)) {}
};

/// One under another.
struct Column : Item {
    Column(std::initializer_list<Item> parts) : Item(Kind::Column, parts) {}
    explicit Column(std::vector<Item> parts) : Item(Kind::Column, std::move(parts)) {}
};

/// One line a part, with the captions aligned at the left. A Row in it continues the line: `Row{postcode, city}`.
struct Form : Item {
    Form(std::initializer_list<Item> parts) : Item(Kind::Form, parts) {}
    explicit Form(std::vector<Item> parts) : Item(Kind::Form, std::move(parts)) {}
};

/// Fields side by side under one caption, without their own: `Labelled{"17. Zemlja odredišta", code, name}`.
struct Labelled : Item {
    template <class... Parts>
    explicit Labelled(QString caption, Parts&&... parts)
        : Item(Kind::Labelled, {Item(std::forward<Parts>(parts))...}, std::move(caption)) {}
};

/// A field without its caption.
struct Bare : Item {
    explicit Bare(Item part) : Item(Kind::Bare, {std::move(part)}) {}
};

/// A titled frame around parts that stand one under another. For a frame with behaviour, derive from Group.
struct Box : Item {
    template <class... Parts>
    explicit Box(QString title, Parts&&... parts)
        : Item(Kind::Box, {Item(std::forward<Parts>(parts))...}, std::move(title)) {}
};

/// A page of Tabs or of a PageFrame. Its parts stand one under another, and it scrolls when they do not fit.
struct Page : Item {
    template <class... Parts>
    Page(QString name, QString caption, Parts&&... parts)
        : Item(Kind::Page, {Item(std::forward<Parts>(parts))...}, std::move(caption), std::move(name)) {}
};

/// A page frame that the view need not reach. Otherwise make a PageFrame member.
struct Tabs : Item {
    Tabs(std::initializer_list<Page> pages) : Item(Kind::Tabs, {pages.begin(), pages.end()}) {}
};

/// Takes the spare room: `Row{Stretch{}, ok, cancel}`.
struct Stretch : Item {
    Stretch() : Item(Kind::Stretch, {}) {}
};

} // namespace vestar
