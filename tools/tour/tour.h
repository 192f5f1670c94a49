#pragma once

#include "support/office.h"

namespace vestar {

/// A walk through the sample office that saves what it sees. Each walk is a test, so an entry in the error log
/// fails it. A module adds the screens that no dashboard entry leads to in a file of its own in this folder:
///
///     TEST_F(Tour, CustomsOfficeInformation) {
///         visit(office.open("Carinarnice").select("Šifra", "HR070173").press("cmdinfo"), "carinarnice-informacije");
///     }
class Tour : public testing::Test {
protected:
    explicit Tour(const QString& edition = "VESTAR");
    /// On the sample office with a module of the tour's own, as `{.module = installHarbours}`.
    explicit Tour(OfficeOptions options);

    /// Saves the screen, and each of its pages, as `screens/<edition>-<name>[-<page>...].png`. Fails on a command
    /// button in sight without a key in its tooltip, or with a key that another of the screen takes.
    void visit(const Screen& screen, const QString& name);
    /// Saves the next question that holds `text`, as the operator sees it, and then answers it with its default button.
    void visitQuestion(const QString& text, const QString& name);
    /// A folder of the tour's output: "screens", "forms".
    static QString outputFolder(const QString& name);

    Office office;
    /// The toolbars and buttons of the older forms have no keys of their own yet.
    bool checksCommandKeys = true;

private:
    void visitPages(const Screen& screen, QWidget& container, const QString& name);
    void save(const Screen& screen, const QString& name);
};

} // namespace vestar
