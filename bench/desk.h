#pragma once

#include "framework/controller/form_controller.h"
#include "shell/startup/program.h"
#include "shell/window/desktop_prompts.h"
#include "work_areas.h"

class QDialog;

namespace vestar {

using Form = std::shared_ptr<FormController>;

/// The real notices, but every question is answered at once with its default.
struct DefaultAnswers : DesktopPrompts {
    int ask(const Question& question) override { return question.defaultButton; }
};

/// While it lives, works each modal dialog as soon as that is painted.
class DialogOperator : QObject {
public:
    explicit DialogOperator(std::function<void(QDialog&)> work);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::function<void(QDialog&)> m_work;
    QPointer<QDialog> m_last;
};

/// The program, running over a work area with its dashboard on the screen. There is one at a time.
class Desk {
public:
    explicit Desk(const Area& area);
    /// Over the work area at `location`, with its local cache in the working folder's `folder`.
    Desk(const QString& location, const QString& folder);
    /// Over the server work area that VESTAR_BENCH_SERVER names, made anew with the sample office, where it names one;
    /// over `area` otherwise.
    static std::unique_ptr<Desk> onServerOr(const Area& area);
    Program& program() { return m_program; }

private:
    Program m_program{"VESTAR"};
};

/// Opens the list of the module from the dashboard, the transit list unless another is named.
Form openList(Program& program, const QString& module = "ncts");
/// Makes the declaration with this LRN the list's current one.
void standOn(FormController& list, const QString& lrn);
/// Runs the list's task "EDIT" or "CLONE", and gives the editor that it opens.
Form openEditor(FormController& list, const QString& task);
/// Ends the form, and waits until its widgets are gone and what they covered is painted again.
void closeForm(Form form);

/// Of the sample declaration with three items and every kind of child row.
QString sampleLrn();

} // namespace vestar
