#include "shell/startup/program.h"

#include "app/commands/command.h"
#include "data/database/db.h"
#include "data/database/work_area.h"
#include "data/model/shared_session.h"
#include "framework/caches/local_tables.h"
#include "framework/component/registry.h"
#include "framework/controller/form_controller.h"
#include "framework/look/theme.h"
#include "framework/lookup/lookup_cache.h"
#include "framework/messages/messages.h"
#include "g2b/exchange/card_setup.h"
#include "g2b/exchange/work_files.h"
#include "master/office/login_form.h"
#include "master/office/office.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/environment/work_ahead.h"
#include "platform/settings/settings.h"
#include "platform/sql/engines.h"
#include "shell/dashboard/dashboard.h"
#include "shell/g2b_settings.h"
#include "shell/modules.h"
#include "shell/startup/font_configuration.h"
#include "shell/startup/g2b_inbox.h"
#include "shell/window/desktop_prompts.h"
#include "shell/window/error_window.h"
#include "shell/window/main_window.h"
#include "shell/window/start_page.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <clocale>

#include <ranges>

namespace vestar {
namespace {

const QDate intrastatBegan(2013, 7, 1);
const QDate g2bClientRequired(2016, 5, 24);

/// A failure is logged, and start-up goes on.
void optionalStep(const QString& name, const std::function<void()>& step) {
    const Operation operation(name);
    attempt(step);
}

/// A step that a module supplies, when it is installed.
void moduleStep(const QString& procedure) {
    if (const Registry::Procedure step = registry().procedure(procedure))
        optionalStep(procedure, [&] { step({}); });
}

QString workstationName() {
    const QString name = QSysInfo::machineHostName().trimmed();
    return name.isEmpty() ? "LOCAL" : name;
}

bool serverAnswers(const QString& connectionText) {
    try {
        openOdbc(connectionText);
        return true;
    } catch (const Error&) {
        return false;
    }
}

DatabaseLocation databaseOf(const QString& source) {
    return {isOdbcConnectionText(source) ? "ODBC" : "BSK", source};
}

/// The id of the operator; "" when nobody logged in.
QString logIn() {
    const Operation operation("login");
    registry().procedure("login")({});
    return app().user.oper_id;
}

bool forcesTestMode() {
    return settingMatches("office.testcompany", app().company.oib) ||
           (app().edition == "MIRDAN" && today() < intrastatBegan);
}

bool needsG2bClient() {
    return !settingMatches("g2b.probeexemption", app().company.oib) &&
           (app().testMode || today() >= g2bClientRequired || app().edition == "MIRDAN");
}

/// Each form that holds unsaved changes comes forward and asks as its Esc would, so that none is dropped unseen.
bool mayDropUnsaved() {
    for (const auto& form : FormController::shownForms()) {
        if (!form->isUpdated() || form->isReleased())
            continue;
        form->show();
        if (!FormController::confirmDiscard())
            return false;
    }
    return true;
}

bool izlaz(const MainWindow& window) {
    return mayDropUnsaved() &&
           (window.openWindows().isEmpty() ||
            dialog(" Sigurni ste da želite izaći iz aplikacije ! ", "Pazite", {" Ne ", " Da "}) == 2);
}

/// "1 izmjenu", "3 izmjene", "12 izmjena", as what a version needs.
QString changesCounted(qsizetype count) {
    const qsizetype lastTwo = count % 100, last = count % 10;
    const char* form = lastTwo >= 11 && lastTwo <= 14 ? "izmjena"
                       : last == 1                    ? "izmjenu"
                       : last >= 2 && last <= 4       ? "izmjene"
                                                      : "izmjena";
    return QString("%1 %2").arg(count).arg(form);
}

/// As the operator types it in this system's shell: as it is where nothing in it means anything there, else quoted.
QString typedWord(const QString& word) {
    static const QRegularExpression plain("^[A-Za-z0-9_./:=+,@%-]+$");
    if (plain.match(word).hasMatch())
        return word;
#ifdef Q_OS_WIN
    return '"' + word + '"';
#else
    return '\'' + QString(word).replace("'", "'\\''") + '\'';
#endif
}

/// The running program as the operator types it: by its name where the search path finds this very program, else by
/// its whole path.
QString typedProgram() {
    const QFileInfo program(QCoreApplication::applicationFilePath());
#ifdef Q_OS_WIN
    const QString name = program.completeBaseName();
#else
    const QString name = program.fileName();
#endif
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty() && QFileInfo(found).canonicalFilePath() == program.canonicalFilePath())
        return name;
    return typedWord(QDir::toNativeSeparators(program.absoluteFilePath()));
}

/// The area as this workstation opened it: a file by its whole path, a connection text as it stands but for a
/// password written into it.
QString typedLocation(const QString& source) {
    if (isOdbcConnectionText(source))
        return typedWord(withPasswordHidden(source.trimmed()));
    return typedWord(QDir::toNativeSeparators(QFileInfo(source).absoluteFilePath()));
}

/// A refusal whose message holds, on a line of its own, the command that mends what it refuses.
class RefusalWithCommand : public Error {
public:
    RefusalWithCommand(const QString& message, QString command) : Error(message), m_command(std::move(command)) {}
    const QString& command() const { return m_command; }

private:
    QString m_command;
};

/// What the upgrade of the area opened at `source` has to make, how much, and how it is run, for an area that lacks
/// what this program needs.
RefusalWithCommand notUpgraded(const WorkArea& area, const QString& source, const std::vector<SchemaChange>& missing) {
    constexpr int named = 3;
    QStringList needs;
    for (const SchemaChange& change : missing | std::views::take(named))
        needs << change.description();
    QString listed = needs.join("; ");
    if (missing.size() > named)
        listed += QString(" i još %1").arg(missing.size() - named);
    const QString command = typedProgram() + " --create-work-area " + typedLocation(source);
    return {QString("Područje rada%1 nije nadograđeno za ovu verziju programa, koja treba %2: %3.\n\n"
                    "Neka ga administrator nadogradi naredbom\n\n%4\n\n"
                    "na jednoj radnoj stanici, a zatim pokrenite program ponovno.")
                .arg(area.name.isEmpty() ? QString() : " \"" + area.name + '"', changesCounted(missing.size()), listed,
                     command),
            command};
}

/// The first area on offer is the one proposed.
DatabaseLocation proposedLocation(const OfferedAreas& offered) {
    return databaseOf(nativeLocation(offered.areas.first().location));
}

/// What is read of the proposed area once it is open: its look-ups, into `offered`. The statements of the login and
/// of the session are then made ready.
DatabaseOpening::Reading lookupsReadInto(OfferedAreas& offered) {
    auto lookups = std::make_shared<std::optional<LookupCache>>();
    offered.proposedLookups = lookups;
    return [lookups](Database& database) {
        *lookups = LookupCache::read(database);
        prepareSessionAhead(database);
    };
}

/// The proposed area opens on a thread of its own while the operator chooses.
void openProposedArea(OfferedAreas& offered) {
    offered.proposed = DatabaseOpening(proposedLocation(offered), lookupsReadInto(offered));
}

} // namespace

StartAhead readAhead(const QString& edition) {
    if (!QCoreApplication::instance()) {
        // Qt takes the first thread that asks for its thread data for the application's, and the threads below ask.
        QThread::currentThread();
        // The application sets the locale from the environment when it is made: set first, it stays under them.
        std::setlocale(LC_ALL, "");
    }
    StartAhead ahead{.edition = edition};
    // The thread that reads the areas then opens the proposed one itself, once it has handed the list on.
    auto offering = std::make_shared<std::promise<OfferedAreas>>();
    ahead.offered = offering->get_future();
    ahead.opening = runAhead([offering] {
        OfferedAreas offered;
        try {
            offered.areas = offeredWorkAreas();
        } catch (const std::exception&) {
            // The start reads them again, where the failure can be told.
        }
        if (offered.areas.isEmpty())
            return offering->set_value(std::move(offered));
        const DatabaseLocation location = proposedLocation(offered);
        const DatabaseOpening::Reading reading = lookupsReadInto(offered);
        std::promise<std::unique_ptr<Database>> opened;
        offered.proposed = DatabaseOpening(location, opened.get_future());
        offering->set_value(std::move(offered));
        try {
            opened.set_value(DatabaseOpening::open(location, reading));
        } catch (...) {
            opened.set_exception(std::current_exception());
        }
    });
    // The first form's configuration looks its buttons up in the table of standard commands, which is made once.
    ahead.commands = runAhead([] { findStandardCommand({}); });
    return ahead;
}

void readAheadOnScreen(StartAhead& ahead) {
    ahead.dashboard = loadDashboardFileAhead(ahead.edition);
    StartPage::drawLogoAhead();
    prepareLoginFormAhead();
}

Schema installedSchema() {
    Schema schema;
    for (const Table* table : registry().tables())
        schema.add(*table);
    return schema;
}

Program::Program(const QString& edition, const std::function<void(Registry&)>& extraModule) {
    app() = {.edition = edition, .machineId = workstationName()};
    useCroatian();
    applyTheme();

    registry() = {};
    installModules(registry());
    if (extraModule)
        extraModule(registry());

    awaitFontConfiguration();
    m_window = std::make_unique<MainWindow>();
    setWindowHost(m_window.get());
    showCaption();
}

Program::~Program() {
    setErrorHandler(ErrorHandler::LogOnly);
    m_window->hide();
    optionalStep("f_CloseSessions", rollBackOpenTransactions);
    optionalStep("f_CloseForms", FormController::releaseAll);
    removeG2bChecker();
    dropCard();
    dropCopyFolder();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    setWindowHost(nullptr);
    m_window.reset();
    sharedSession().closeAll();
    registry() = {};
    dbLookup() = {};
    disconnectDatabase();
    app() = {};
}

bool Program::start(StartAhead ahead) {
    errorLog::start(QFileInfo(QApplication::applicationFilePath()).completeBaseName() + "_err.log");
    try {
        if (ahead.edition != app().edition)
            ahead = {};
        m_dashboardFile = std::move(ahead.dashboard);
        const std::optional<WorkArea> area = askForWorkArea(std::move(ahead.offered));
        if (!area)
            return false;
        openWorkArea(*area);
        const QString operatorId = logIn();
        if (operatorId.isEmpty())
            return false;
        beginSession(operatorId);
        loadDashboard();
        m_window->afterFirstPaint([this] { catchUp(); });
        // The dialogs above the hidden window leave it marked as mapped, and Qt would then paint it once at its
        // normal size before the maximised one arrives.
        m_window->setAttribute(Qt::WA_Mapped, false);
        m_window->showMaximized();
        return true;
    } catch (const std::exception& error) {
        logError(error);
        const auto* withCommand = dynamic_cast<const RefusalWithCommand*>(&error);
        prompts().ask({.text = QString::fromUtf8(error.what()),
                       .title = "Program se ne može pokrenuti",
                       .icon = Question::Icon::Stop,
                       .command = withCommand ? withCommand->command() : QString()});
        return false;
    }
}

std::optional<WorkArea> Program::askForWorkArea(std::future<OfferedAreas> ahead) {
    const Operation operation("choosesect");
    OfferedAreas offered = ahead.valid() ? ahead.get() : OfferedAreas{};
    if (offered.areas.isEmpty()) {
        offered.areas = offeredWorkAreas();
        if (offered.areas.isEmpty())
            throw Error("Datoteka sectordata.xml ne nudi nijedno područje rada.");
        openProposedArea(offered);
    }
    m_proposedArea = std::move(offered.proposed);
    m_proposedLookups = std::move(offered.proposedLookups);
    const std::optional<WorkArea> chosen = chooseWorkArea(offered.areas, m_window.get());
    if (!chosen)
        tell("Područje rada nije odabrano. Program završava s radom.", Question::Icon::Information, "Vestar");
    return chosen;
}

void Program::openWorkArea(const WorkArea& area) {
    const Operation operation("opensect");
    AppContext& context = app();
    context.workAreaName = area.name;
    context.testMode = area.testMode;
    context.lrnPref = area.lrnPref;
    context.localCache = area.localCache;

    const QString source = withFallBackServer(nativeLocation(area.location), serverAnswers);
    const Schema schema = installedSchema();
    // Worked out before the area is taken from the thread that opens it, which may not have done yet.
    const WorkAreaSchema expected(schema);
    const bool openedAhead = connectDatabase(databaseOf(source), schema, &m_proposedArea);
    // Changing the schema of a server's area is left to the upgrade, which one workstation runs, not to every start.
    if (const std::vector<SchemaChange> missing = missingFromWorkArea(db(), expected); !missing.empty())
        throw notUpgraded(area, source, missing);
    if (openedAhead && m_proposedLookups && *m_proposedLookups)
        dbLookup() = std::move(**m_proposedLookups);
    else
        dbLookup().loadData();
    m_proposedLookups.reset();
}

void Program::beginSession(const QString& operatorId) {
    loadSessionContext(operatorId);
    moduleStep("startTaric");
    app().testMode = app().testMode || forcesTestMode();
    addG2bKeys();
    moduleStep("loadConfig");
    setErrorHandler(app().permLevel.startsWith("ADMIN") ? ErrorHandler::Developer : ErrorHandler::Operator);
    showCaption();
    m_window->showContext();
}

void Program::catchUp() {
    moduleStep("storeJirsInHand");
    optionalStep("refreshLocalTables", [] { refreshLocalTables(); });
    startG2b();
}

void Program::startG2b() {
    if (needsG2bClient())
        moduleStep("probeG2bClient");
    optionalStep("f_setg2b", setG2b);
    if (registry().hasModule(g2bModule))
        optionalStep("f_chkg2bmsg", chkG2bMsg);
}

void Program::loadDashboard() {
    const Operation operation("dashboard");
    m_window->mayClose = [this] { return izlaz(*m_window); };
    DashboardFile file = m_dashboardFile.valid() ? m_dashboardFile.get() : loadDashboardFile(app().edition);
    m_dashboard = std::make_unique<Dashboard>(*m_window, std::move(file));
}

void Program::showCaption() {
    QString caption = "Vestar Verzija: " VESTAR_VERSION;
    if (!app().user.oper_id.isEmpty())
        caption += " Trenutni korisnik: " + app().user.fullName() + (app().testMode ? " Test način rada" : "");
    m_window->setWindowTitle(caption);
}

} // namespace vestar
