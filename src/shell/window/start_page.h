#pragma once

#include <QWidget>

class QLabel;

namespace vestar {

/// The main window's background, seen while no panel is open.
class StartPage : public QWidget {
public:
    StartPage();
    /// Begins drawing the logo on a thread of its own, so that the page is made sooner.
    static void drawLogoAhead();

    void showOffice(const QString& firm, const QString& unit);
    void addProblem(const QString& text);

private:
    QLabel* m_firm;
    QLabel* m_unit;
    QLabel* m_problems;
};

} // namespace vestar
