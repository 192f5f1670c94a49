#pragma once

#include "framework/context/configuration.h"
#include "framework/context/user_profile.h"
#include "platform/values/record.h"

namespace vestar {

// Snapshots of four rows, read once after the login. The members are the columns that other modules read, under the
// columns' names; `row` holds every column. A row that is missing leaves everything empty.

/// The operator who logged in.
struct UserContext {
    QString oper_id;
    QString loginname;
    QString ime;
    QString prezime;
    QString posl_id;
    QString grupe;
    QString oib;
    QString fiscode;
    QString certstortype;
    bool isAdmin = false;
    Record row; ///< without the password

    /// "Ana Horvat"
    QString fullName() const { return (ime + ' ' + prezime).trimmed(); }
};

/// The operator's business unit.
struct UnitContext {
    QString posl_id;
    QString naziv;
    QString mjesto;
    QString tel1;
    QString fax1;
    QString accntcode;
    QString declcustoffrefnum;
    QString declcustoffname;
    Record row;
};

/// The office's own firm. The service passwords are only in `row`, as they are stored.
struct CompanyContext {
    struct Ncts {
        QString lrnPref = "00"; ///< of transit LRNs
        QString g2bIcrPref;     ///< put before a message's identification
    };

    QString oib;
    QString naziv;
    QString por_br;
    QString sjedadr;
    QString sjedpb;
    QString sjedmje;
    QString sif_drzave;
    QString drzava;
    QString tel_1;
    QString fax_1;
    QString guarefnum;
    QString guarefnumsg;
    bool infisregime = false;
    QDate infisfrom;
    bool gsitestmode = false;
    QString gsiusr;
    bool einvtestmode = false;
    QString einvusr;
    bool guaauthcheck = false;   ///< sending a transit declaration needs the guarantee's authorisation
    QString dispprovobl;         ///< the variant of the transit disposition's print; "" is the standard one
    bool gdinvoldeditor = false; ///< an invoice made from a declaration opens in the older editor
    bool useswfm = false;        ///< declarations are also kept in an outside work-flow service
    QStringList retiredacccodes; ///< guarantee access codes that are no longer valid
    Ncts ncts;
    Record row;
};

/// This workstation.
struct DeviceContext {
    QString device_id;
    QString ou_id;
    QString fisdevcode;
    Record row;
};

struct LocalCacheOptions {
    QString path;
    QString updateMode = "AUTO";
    int updateInterval = 1;
};

/// The facts of one run of the program. Start-up fills them; a test may change them.
struct AppContext {
    QString edition = "VESTAR"; ///< VESTAR, MIRDAN or DORVALENA
    QString machineId;          ///< the workstation's name
    QString permLevel;          ///< one that begins with "ADMIN" gets the developer's error box

    QString workAreaName;
    bool testMode = false;
    QString lrnPref = "00"; ///< the work area's; transit uses `company.ncts.lrnPref`
    LocalCacheOptions localCache;

    UserContext user;
    UnitContext ou;
    CompanyContext company;
    DeviceContext device;

    Configuration config;
    UserProfile profile;

    /// What stored expressions know as `oapp`: `oapp.company.oib`, `oapp.user.ime`, `oapp.testmode`.
    Record toRecord() const;
};

/// Always there; empty before start-up and after shut-down.
AppContext& app();

} // namespace vestar
