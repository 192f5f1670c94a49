#pragma once

#include "data/model/model.h"
#include "master/office/accounts.h"

namespace vestar {

/// The rows of a register that every operator reads and only an administrator adds to, changes or deletes.
class AdministeredModel : public Model {
public:
    /// `what` completes "Samo administrator može ...", and `title` heads the refusal.
    AdministeredModel(DataSession& session, const Sources& sources, QString what, QString title)
        : Model(session, sources), m_what(std::move(what)), m_title(std::move(title)) {}

    bool beforeSave(DataSource&) override { return administratorMay(m_what, m_title); }
    bool beforeDelete(DataSource&, const Record&) override { return administratorMay(m_what, m_title); }

private:
    QString m_what;
    QString m_title;
};

} // namespace vestar
