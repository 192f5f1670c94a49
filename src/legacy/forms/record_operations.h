#pragma once

#include <QString>

namespace vestar {

/// The record operations that the data toolbar and the record toolbar call on a form by name. An operation that a
/// form does not serve does nothing. Form sets answer `nazad`, `naprijed` and `trazi` where forms answer
/// `predhodni`, `sljedeci` and `filter`.
class RecordOperations {
public:
    virtual ~RecordOperations() = default;

    virtual void prvi() {}
    virtual void predhodni() {}
    virtual void sljedeci() {}
    virtual void zadnji() {}
    virtual void novizap() {}
    virtual void izmjena() {}
    virtual void brisi() {}
    virtual void filter() {}
    virtual void exportdata() {}
    virtual void inportdata() {}
    /// Copies the rows of `alias`, or of the form's own table when it is empty, to the clipboard.
    virtual void copytoclipboard(const QString& alias = {}) { (void)alias; }
    virtual void createreport() {}
    virtual void izlaz() {}

    virtual void nazad() {}
    virtual void naprijed() {}
    virtual void trazi() {}

    /// Shows the form's data again after a toolbar changed it.
    virtual void refresh() {}
};

} // namespace vestar
