/*
 * Holds the run's one AppContext and turns it into a nested Record, built anew on each call, so a
 * record made earlier does not follow later changes to the context.
 */
#include "framework/context/app.h"

namespace vestar {

Record AppContext::toRecord() const {
    // Read as oapp.company.ncts.lrnpref, which is separate from the work area's oapp.lrnpref.
    const Record ncts{{"lrnpref", company.ncts.lrnPref}, {"g2bicrpref", company.ncts.g2bIcrPref}};
    return {
        {"clocalmachineid", machineId},
        {"ccurrentuserid", user.oper_id},
        {"ccurrentusername", user.fullName()},
        {"ccurrentusergroupid", user.grupe},
        {"ccurrentuserprofileid", profile.profileId},
        {"testmode", testMode},
        {"lrnpref", lrnPref},
        {"localcachepath", localCache.path},
        {"user", Record(user.row).set("isadmin", user.isAdmin)},
        {"ou", ou.row},
        {"company", Record(company.row).set("ncts", ncts)},
        {"device", device.row},
        {"config", config.root()},
    };
}

AppContext& app() {
    static AppContext context;
    return context;
}

} // namespace vestar
