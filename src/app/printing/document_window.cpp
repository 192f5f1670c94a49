/*
 * Brings laid-out pages to the operator, either in a modal window around a DocumentView or
 * straight on paper with a passing notice.
 */
#include "app/printing/document_window.h"

#include "app/printing/document_view.h"
#include "controls/commands/button.h"
#include "framework/tree/task.h"
#include "platform/environment/prompts.h"
#include "platform/report/paper/printers.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>

namespace vestar {

void showDocument(std::shared_ptr<const Pages> pages, const QString& caption, const QString& printerName,
                  const QString& documentNumber) {
    QDialog window(QApplication::activeWindow(), Qt::Window | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(caption);
    window.setWindowState(Qt::WindowMaximized);

    // Adding the view to the window's layout makes the window its parent, which deletes it when
    // this function ends.
    auto* view = new DocumentView;
    view->printerName = printerName;
    view->documentNumber = documentNumber;
    view->setPages(std::move(pages));
    // The handler may hold the local window by reference because exec blocks until the window is
    // closed.
    view->addButton("cmdclose", "Zatvori", "close", [&] { window.reject(); }).showKey(QKeyCombination(Qt::Key_Escape));

    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins({});
    layout->addWidget(view);
    view->setFocus();
    window.exec();
}

void printAll(const Pages& pages, const QString& printerName, int copies) {
    // An Error leaves from here, so the notice appears only after print has returned.
    print(pages, printerName, copies);
    notify("Ispis u toku ...", std::chrono::seconds(5));
}

} // namespace vestar
