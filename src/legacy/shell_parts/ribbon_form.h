#pragma once

#include <QWidget>

class QComboBox;

namespace vestar {

/// A form under a ribbon whose "Početna" tab holds the font group: the installed fonts, on the form's own when it is
/// installed, and the sizes from 8 to 72, on the first.
class RibbonShellForm : public QWidget {
public:
    RibbonShellForm();

    QComboBox& fontNames() const { return *m_fontNames; }
    QComboBox& fontSizes() const { return *m_fontSizes; }
    /// Where the form's own content goes, under the ribbon.
    QWidget& body() const { return *m_body; }

private:
    QComboBox* m_fontNames;
    QComboBox* m_fontSizes;
    QWidget* m_body;
};

} // namespace vestar
