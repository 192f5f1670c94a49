/*
 * Gives each test its own surroundings and holds the helpers that tests share. TestSurroundings
 * moves into a new temporary folder before a test and connects the scripted prompts and the error
 * log's observer; afterwards it turns unmet expectations into failures and restores the
 * process-wide state. Expected log texts live in one map, which expectLoggedError() fills,
 * checkLogEntry() counts in and the end of the test empties. main() prepares the environment
 * before it creates the application.
 */
#include "support/test_support.h"

#include "platform/diagnostics/error_log.h"
#include "platform/environment/clock.h"
#include "platform/files/little_endian.h"
#include "platform/files/workbook.h"
#include "platform/values/format.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <iostream>

// GoogleTest finds PrintTo by the namespace of its argument, so the overloads for Qt's types must
// stand in Qt's own, wherever that is configured.
QT_BEGIN_NAMESPACE

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << qUtf8Printable(text) << '"';
}

// Going through std::string makes GoogleTest escape the unprintable bytes.
void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const QDate& date, std::ostream* out) {
    *out << '{' << qUtf8Printable(vestar::displayDate(date)) << '}';
}

void PrintTo(const QDateTime& moment, std::ostream* out) {
    *out << '{' << qUtf8Printable(vestar::displayDateTime(moment)) << '}';
}

QT_END_NAMESPACE

namespace vestar {
namespace {

/// How many entries held each expected text.
QMap<QString, int> expectedErrorsSeen;

void checkLogEntry(const QString& entry) {
    bool expected = false;
    // No stop at the first match: with "disk" and "disk full" both expected, the entry "disk full"
    // counts for both. `seen` refers into the map, so the increment is kept.
    for (auto&& [text, seen] : expectedErrorsSeen.asKeyValueRange()) {
        if (entry.contains(text)) {
            expected = true;
            ++seen;
        }
    }
    if (!expected)
        ADD_FAILURE() << "Unexpected entry in the error log:\n" << qUtf8Printable(QString(entry).replace('\r', ' '));
}

class TestSurroundings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        m_folder.emplace();
        QDir::setCurrent(m_folder->path());
        // The user's own files, such as layouts and export folders, are the test's alone.
        qputenv("XDG_DATA_HOME", m_folder->filePath("data").toUtf8());
        setPrompts(&script());
        errorLog::setObserver(checkLogEntry);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        script().finish();
        // The exchange leaves an empty map for the next test, and keys(0) picks the texts that no
        // entry held.
        for (const QString& text : std::exchange(expectedErrorsSeen, {}).keys(0))
            ADD_FAILURE() << "Never logged: " << qUtf8Printable(text);
        errorLog::start({});
        setClock({});
        // The process must leave the temporary folder before m_folder.reset() deletes it, or it
        // would stand in a folder that is gone.
        QDir::setCurrent(m_startFolder);
        if (m_dataHome)
            qputenv("XDG_DATA_HOME", *m_dataHome);
        else
            qunsetenv("XDG_DATA_HOME");
        m_folder.reset();
    }

    QString m_startFolder = QDir::currentPath();
    // Read when the listener is created, before a test changes it. The optional keeps an unset
    // variable apart from an empty one, so that each is restored as it was.
    std::optional<QByteArray> m_dataHome =
        qEnvironmentVariableIsSet("XDG_DATA_HOME") ? std::optional(qgetenv("XDG_DATA_HOME")) : std::nullopt;
    std::optional<QTemporaryDir> m_folder;
};

} // namespace

ScriptedPrompts& script() {
    static ScriptedPrompts scripted;
    return scripted;
}

// Call it before the step that logs, since an entry with no matching text fails at once.
// Registering a text again sets its count back to 0.
void expectLoggedError(const QString& text) {
    expectedErrorsSeen.insert(text, 0);
}

// Gives 0 for a text that was not registered, even if entries held it.
int loggedErrors(const QString& text) {
    return expectedErrorsSeen.value(text);
}

void setNow(const QDateTime& moment) {
    setClock([moment] { return moment; });
}

// A tool that does not start, exits with an error or takes over two minutes fails the test, yet
// the function still returns what was printed, so callers must cope with empty output.
QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(120'000);
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << qUtf8Printable(program) << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::unique_ptr<QIODevice> asInput(const QByteArray& bytes) {
    auto input = std::make_unique<QBuffer>();
    input->setData(bytes);
    input->open(QIODevice::ReadOnly);
    return input;
}

// Catches Error alone; an exception of another type passes on to the caller.
QString errorOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const Error& error) {
        return error.message();
    }
    ADD_FAILURE() << "Nothing was thrown";
    return {};
}

void PrintTo(const Decimal& number, std::ostream* out) {
    *out << qUtf8Printable(number.toString());
}

void PrintTo(const Value& value, std::ostream* out) {
    if (value.is(Value::Type::Record))
        PrintTo(value.record(), out);
    else if (value.is(Value::Type::List))
        *out << testing::PrintToString(value.list());
    else if (value.isText())
        PrintTo(value.text(), out);
    else
        *out << (value.isNull() ? "null" : toNeutral(value).toStdString());
}

void PrintTo(const Record& record, std::ostream* out) {
    *out << '{';
    for (int i = 0; i < record.size(); ++i) {
        *out << (i ? ", " : "") << qUtf8Printable(record.names()[i]) << ": ";
        PrintTo(record.values()[i], out);
    }
    *out << '}';
}

// Builds a real sheet of one row and two columns, then overwrites the size it declares, leaving
// the cells as they are. The replacement has the same length, so nothing after it moves. Both
// numbers are cut to 16 bits: 65536 rows would be declared as 0.
QByteArray workbookDeclaring(int rows, int columns) {
    QByteArray book = toWorkbook({"List1", {{"73181595", 1}}});
    const QByteArray declared =
        littleEndian(quint16(0x0200), quint16(10), quint16(0), quint16(1), quint16(0), quint16(2));
    const qsizetype at = book.indexOf(declared);
    if (at < 0)
        throw Error("The workbook's dimensions were not found.");
    return book.replace(
        at, declared.size(),
        littleEndian(quint16(0x0200), quint16(10), quint16(0), quint16(rows), quint16(0), quint16(columns)));
}

} // namespace vestar

int main(int argc, char** argv) {
    QTemporaryFile screens;
    if (screens.open()) {
        screens.write(R"({"screens": [{"name": "desk", "width": 1366, "height": 768, "logicalDpi": 96}]})");
        screens.close();
    }
    // Must be set before QApplication is constructed, which loads the platform plugin and reads
    // this then. `screens` is a local of main() because its file is deleted with it.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith("This plugin does not support") && !message.contains("XDG_RUNTIME_DIR"))
            std::cerr << qUtf8Printable(message) << std::endl;
    });
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    // Initialises GoogleTest as well, and takes their flags out of argv before QApplication reads
    // the rest.
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    // The list takes ownership. GoogleTest calls end events in reverse order, so this listener,
    // appended last, adds its failures before the default printer reports the test's result.
    testing::UnitTest::GetInstance()->listeners().Append(new vestar::TestSurroundings);
    return RUN_ALL_TESTS();
}
