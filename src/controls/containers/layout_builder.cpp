/*
 * Turns an Item expression into nested Qt layouts on one surface. Builder walks the parts
 * recursively: add() picks the layout for a part in a row or column, addFormLine() does so for a
 * form, and bare() sets widgets side by side without captions. Widgets pass through widget(),
 * which gives them the surface as parent and records borrowed ones. A Box or Tabs becomes a
 * container of its own, and the finished layout is put on the surface last.
 */
#include "controls/containers/layout_builder.h"

#include "controls/containers/page_frame.h"
#include "controls/fields/check_field.h"
#include "controls/grid/grid.h"
#include "controls/metrics.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

namespace vestar {
namespace {

using Kind = Item::Kind;

constexpr int acrossSpacing = 8;
constexpr int downSpacing = 6;
constexpr int lineSpacing = 5;
constexpr int closeSpacing = 3;

/// The field that a part's label belongs to.
Field* firstField(const Item& item) {
    return item.parts.empty() ? dynamic_cast<Field*>(item.widget) : firstField(item.parts.front());
}

// Empty for a CheckField and for kinds without a widget, such as Row or Bare; add() then lays them
// out without a label.
QString captionOf(const Item& item) {
    if (item.kind == Kind::Labelled)
        return item.text;
    if (const auto* grid = dynamic_cast<Grid*>(item.widget))
        return grid->options().caption;
    const auto* field = dynamic_cast<Field*>(item.widget);
    return field && !dynamic_cast<CheckField*>(item.widget) ? field->caption() : QString();
}

/// Whether the part is one line of fields, as opposed to a block.
bool isLine(const Item& item) {
    switch (item.kind) {
    case Kind::Widget: return dynamic_cast<Field*>(item.widget) || qobject_cast<QAbstractButton*>(item.widget);
    case Kind::Text:
    case Kind::Stretch:
    case Kind::Labelled: return true;
    case Kind::Bare:
    // A Row that holds a grid or a Column is therefore a block, while an empty Row counts as a
    // line.
    case Kind::Row: return std::ranges::all_of(item.parts, isLine);
    default: return false;
    }
}

/// Packs a layout into its top left corner in each direction in which nothing in it grows.
template <class L>
L* packed(L* layout) {
    // Asks what the layout holds at this moment, so call it after the last part has been added.
    const auto grows = layout->expandingDirections();
    Qt::Alignment alignment;
    alignment.setFlag(Qt::AlignLeft, !(grows & Qt::Horizontal));
    alignment.setFlag(Qt::AlignTop, !(grows & Qt::Vertical));
    layout->QLayoutItem::setAlignment(alignment);
    return layout;
}

QBoxLayout* newBox(QBoxLayout::Direction direction, int spacing) {
    auto* box = new QBoxLayout(direction);
    box->setContentsMargins({});
    box->setSpacing(spacing);
    return box;
}

/// Widgets get their parent in the order of writing, which is what makes the order of Tab.
class Builder {
public:
    Builder(QWidget& surface, BorrowedWidgets& borrowed) : m_surface(surface), m_borrowed(borrowed) {}

    QBoxLayout* column(const std::vector<Item>& parts) {
        auto* box = newBox(QBoxLayout::TopToBottom, downSpacing);
        for (const Item& part : parts)
            add(*box, part);
        return packed(box);
    }

private:
    void add(QBoxLayout& box, const Item& item) {
        switch (item.kind) {
        case Kind::Stretch: return box.addStretch(1);
        case Kind::Row: return box.addLayout(row(item));
        case Kind::Column:
        case Kind::Page: return box.addLayout(column(item.parts));
        case Kind::Form: return box.addLayout(form(item.parts));
        case Kind::Bare: return box.addLayout(bare(item));
        default: break;
        }
        // A caption comes first, so a captioned grid gets its label above it too. A Box, Tabs or a
        // grid without a caption ends up as a plain widget.
        if (!captionOf(item).isEmpty())
            box.addLayout(underCaption(item));
        else if (isLine(item))
            box.addLayout(bare(item));
        else
            box.addWidget(widget(item));
    }

    QBoxLayout* row(const Item& item) {
        auto* box = newBox(QBoxLayout::LeftToRight, acrossSpacing);
        const bool captioned = std::ranges::any_of(item.parts, [](auto& part) { return !captionOf(part).isEmpty(); });
        for (const Item& part : item.parts) {
            add(*box, part);
            // What has no caption stands on the line of its neighbours' fields.
            QLayout* added = box->itemAt(box->count() - 1)->layout();
            if (added && captioned && isLine(item) && part.kind != Kind::Row && captionOf(part).isEmpty())
                added->setContentsMargins(0, m_surface.fontMetrics().height() + 1, 0, 0);
        }
        return packed(box);
    }

    QBoxLayout* underCaption(const Item& item) {
        auto* box = newBox(QBoxLayout::TopToBottom, 1);
        QBoxLayout* content = bare(item);
        box->addWidget(label(captionOf(item), item));
        box->addLayout(content);
        return packed(box);
    }

    /// The widgets of a part, side by side and without captions.
    QBoxLayout* bare(const Item& item) {
        auto* box = newBox(QBoxLayout::LeftToRight, closeSpacing);
        m_word = nullptr;
        addBare(*box, item);
        m_word = nullptr; // a word at the end of the line names nothing
        return packed(box);
    }

    // Flattens nested Row, Labelled and Bare parts into the one line, dropping their captions on
    // the way.
    void addBare(QBoxLayout& box, const Item& item) {
        if (item.kind == Kind::Labelled || item.kind == Kind::Bare || item.kind == Kind::Row) {
            for (const Item& part : item.parts)
                addBare(box, part);
        } else if (item.kind == Kind::Widget || item.kind == Kind::Text) {
            // A word between fields belongs to the one after it, and names it: "Klasa:" the box of the class.
            if (item.kind == Kind::Text && box.count() > 0)
                box.addSpacing(acrossSpacing - closeSpacing);
            QWidget* added = widget(item);
            box.addWidget(added);
            // The word is taken out before a new one is stored below, so of two words in a row the
            // second names the widget that follows.
            if (QLabel* word = std::exchange(m_word, nullptr); word && item.kind == Kind::Widget)
                word->setBuddy(added);
            if (item.kind == Kind::Text)
                m_word = static_cast<QLabel*>(added);
        } else {
            // Stretches and blocks go back through add(), with captions as usual. The word is
            // dropped first, as it must not name a widget inside the block.
            m_word = nullptr;
            add(box, item);
        }
    }

    QGridLayout* form(const std::vector<Item>& parts) {
        auto* grid = new QGridLayout;
        grid->setContentsMargins({});
        grid->setHorizontalSpacing(acrossSpacing);
        grid->setVerticalSpacing(lineSpacing);
        // The second column takes the spare width, so the captions stay as narrow as the widest of
        // them.
        grid->setColumnStretch(1, 1);
        int line = 0;
        for (const Item& part : parts)
            addFormLine(*grid, line++, part);
        return packed(grid);
    }

    void addFormLine(QGridLayout& grid, int line, const Item& item) {
        // Blocks, plain labels and stretches have no place in the caption column and span both
        // columns.
        if (!isLine(item) || item.kind == Kind::Text || item.kind == Kind::Stretch) {
            QBoxLayout* block = column({item});
            return grid.addLayout(block, line, 0, 1, 2, block->alignment());
        }
        const std::vector<Item> parts = item.kind == Kind::Row ? item.parts : std::vector<Item>{item};
        auto* box = newBox(QBoxLayout::LeftToRight, acrossSpacing);
        for (const Item& part : parts) {
            QBoxLayout* content = bare(part);
            if (const QString caption = captionOf(part); !caption.isEmpty()) {
                QLabel* text = label(caption, part);
                text->setFixedHeight(lineHeight(m_surface));
                // The box is still empty for the first part, so its caption goes to the caption
                // column. In `Row{postcode, city}` the caption of city follows postcode inside the
                // box. If the first part has no caption, later ones stay inside the box as well.
                if (box->count() == 0)
                    grid.addWidget(text, line, 0, Qt::AlignTop);
                else
                    box->addWidget(text, 0, Qt::AlignTop);
            }
            box->addLayout(content);
        }
        // The grid's addLayout() sets the alignment it is given, so the one from packed() has to
        // be handed on or it would be cleared.
        grid.addLayout(box, line, 1, packed(box)->alignment());
    }

    QLabel* label(const QString& caption, const Item& item) {
        auto* text = new QLabel(caption, &m_surface);
        // Keeps QLabel from reading a caption that looks like markup as rich text.
        text->setTextFormat(Qt::PlainText);
        if (Field* field = firstField(item))
            field->setLabel(text);
        else
            text->setBuddy(item.widget);
        return text;
    }

    QWidget* widget(const Item& item) {
        QWidget* made = item.widget ? item.widget : make(item);
        made->setParent(&m_surface);
        // Borrowed widgets also have the surface as parent and would be deleted with it; the
        // record lets ~BorrowedWidgets detach them in time. Others stay with the surface.
        if (item.borrowed)
            m_borrowed.add(*made);
        if (item.kind == Kind::Text || dynamic_cast<CheckField*>(made))
            made->setMinimumHeight(lineHeight(m_surface));
        return made;
    }

    // Makes what an Item describes without a widget: a Box, Tabs or, for the rest, a label. The
    // group lays its parts out by its own setContent(), so members of the view inside it are
    // recorded there and not in this builder's m_borrowed.
    static QWidget* make(const Item& item) {
        if (item.kind == Kind::Box) {
            auto* group = new Group(item.text);
            group->setContent(Column(item.parts));
            return group;
        }
        if (item.kind == Kind::Tabs) {
            auto* frame = new PageFrame;
            for (const Item& page : item.parts)
                frame->addPage(page);
            return frame;
        }
        return new QLabel(item.text);
    }

    QWidget& m_surface;
    BorrowedWidgets& m_borrowed;
    QLabel* m_word = nullptr; ///< the word just placed in a line, until the part after it
};

} // namespace

// Wraps the content in a column, so a single field also gets its caption and packing. The surface
// must not have a layout yet, because QWidget::setLayout() does not replace one.
QLayout* buildLayout(QWidget& surface, const Item& content, BorrowedWidgets& borrowed) {
    QLayout* layout = Builder(surface, borrowed).column({content});
    surface.setLayout(layout);
    return layout;
}

} // namespace vestar
