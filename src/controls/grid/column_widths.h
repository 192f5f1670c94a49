#pragma once

#include <QHash>
#include <QList>

#include <memory>

class QTableView;

namespace vestar {

class GridModel;
class TextRoom;

/// Makes a grid's columns as wide as their content, and shares the spare or missing room out among the long texts.
/// A column with a width of its own keeps it, and takes no share; when every column has one, the spare room stays
/// empty. One as wide as its field grows only where its values need more in the grid's font, and gives way where the
/// window is too narrow for every field: a long text as a measured one does, any other only to what its values and
/// header need, so that no code or date is cut. Once the operator has dragged a column's edge, the widths are the
/// operator's.
class ColumnWidths {
public:
    ColumnWidths(QTableView& view, const GridModel& model);
    ~ColumnWidths();

    /// For new columns.
    void reset();
    /// Looks at a sample of the rows. Columns only grow, so that they do not jump with every search. True when a
    /// column's width changed.
    bool measure();
    /// True when a column's width changed.
    bool fit();
    /// While fit() gives the columns their widths.
    bool isFitting() const { return m_fitting; }
    int wantedWidth() const;

private:
    struct Width {
        int wanted = 0;
        int least = 0; ///< to which it gives way
        int most = 0;
        bool given = false;    ///< takes no share of the spare room
        bool longText = false; ///< gives way before the others, and beyond `least` to close a small gap
    };

    Width measured(int column) const;
    int contentWidth(int column) const;
    /// In the grid's font.
    TextRoom& room() const;
    /// Of a header in bold, with its sort arrow.
    int headerWidth(const QString& header) const;
    /// Every column within its own limits.
    QList<int> sharedOut(int room) const;
    /// Narrows the long texts, or the other columns, by up to `shortage` in proportion to what each can give. What is
    /// left of it.
    int giveWay(QList<int>& widths, int shortage, bool longTexts) const;
    /// Goes beyond those limits, so that the last column ends at the grid's edge.
    void closeGap(QList<int>& widths, int room) const;

    QTableView& m_view;
    const GridModel& m_model;
    QList<Width> m_widths;
    mutable std::unique_ptr<TextRoom> m_room;
    mutable QHash<QString, int> m_headerWidths; ///< in the font of `m_room`
    bool m_sawRows = false;
    bool m_fitting = false;
    bool m_draggedByOperator = false;
};

} // namespace vestar
