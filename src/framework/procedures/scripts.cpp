#include "framework/procedures/scripts.h"

#include "data/database/db.h"
#include "framework/context/app.h"
#include "platform/expression/expression.h"

namespace vestar {

const Scripts scripts;

Value runScript(const QString& scriptId, const Record& caller, const DataSession* cursors) {
    const QString id = scripts.script_id.fit(scriptId).text();
    const auto script = select(scripts).where(equals(scripts.script_id, id)).orderBy(scripts.uq_id).first(db());
    const QString code = script ? (*script)[scripts.scr_code].trimmed() : QString();
    if (code.isEmpty())
        return true;
    Variables scope;
    scope.set("caller", caller).set("oapp", app().toRecord()).setSession(cursors);
    return Expression(code, "Skripta " + id).evaluate(scope);
}

} // namespace vestar
