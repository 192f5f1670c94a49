#pragma once

#include "platform/report/paper/pages.h"

#include <QWidget>

#include <functional>
#include <memory>

class QBoxLayout;
class QComboBox;
class QLabel;

namespace vestar {

class Button;

class PageArea;

/// Shows a report or a PDF document, under a bar for printing, saving, paging and zooming. It can stand in any view.
///
///     DocumentView pdf;
///     pdf.loadPdf(bytes);
class DocumentView : public QWidget {
public:
    DocumentView();

    /// Null shows nothing.
    void setPages(std::shared_ptr<const Pages> pages);
    // Each throws Error for what is no readable PDF, and then shows nothing.
    void loadPdf(const QByteArray& pdf);
    void loadFile(const QString& path);
    int pageCount() const;

    /// The printer that the print button proposes; the default one when empty.
    QString printerName;
    /// The MRN or LRN of the document, which the file name that "Spremi PDF" proposes carries after its title, so
    /// that two documents are not saved over one another.
    QString documentNumber;
    /// Asks for the printer, the pages and the copies, and prints.
    void askAndPrint();

    /// Adds a button at the right end of the bar. Its tool tip is the caption unless one is given.
    Button& addButton(const QString& name, const QString& caption, const QString& iconName,
                      std::function<void()> action, const QString& toolTip = {});

    QSize sizeHint() const override { return {860, 640}; }

private:
    /// A button of the pages; the key is one that the pages take themselves while they have the focus.
    QWidget* addTool(const QString& name, const QString& tip, const QString& iconName, std::function<void()> action,
                     std::optional<QKeyCombination> pagesKey = {});
    void addZoomList();
    void askAndSave();
    void showState();

    PageArea* m_area;
    QBoxLayout* m_bar;
    QLabel* m_position;
    QComboBox* m_zoom;
    QList<QWidget*> m_needPages;
    QList<QWidget*> m_backwards;
    QList<QWidget*> m_forwards;
};

} // namespace vestar
