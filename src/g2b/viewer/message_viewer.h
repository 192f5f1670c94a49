#pragma once

#include "framework/controller/form_controller.h"

namespace vestar {

class XmlElement;

/// The component "g2bmsgview": a window that shows one stored message after another. Task "SHOWG2BMSG" takes the key
/// of a row of `g2bmsg`. Lists use it through showG2bMessage().
class MessageViewer : public FormController {
public:
    MessageViewer();

    /// An unloading permission has no view, so for one the print chooser comes up in place of this window.
    void show() override;

protected:
    bool standardTask(const Task& task) override;

private:
    enum class Shown { View, Pdf, PrintChooser };

    bool showG2bMsg(const Record& key);
    void showMessage(const XmlElement& envelope, const XmlElement& message);
    void showPdf(const QByteArray& pdf, const QString& caption);
    void offerPrint();
    void showNothing();
    void replaceView(QWidget* view, const QString& caption, Shown shown = Shown::View);
    void fitWindow();

    Shown m_shown = Shown::View;
};

} // namespace vestar
