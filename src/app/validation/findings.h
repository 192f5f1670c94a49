#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace vestar {

enum class Severity { Information, Warning, Error };

/// Where in a document something was found.
struct FindingPlace {
    QString description; ///< "GLAVA", "Imenovanje 3"
    QString code;

    bool operator==(const FindingPlace&) const = default;
};

struct Finding {
    Severity severity = Severity::Error;
    QString errorCode;
    QString errorDesc;
    FindingPlace place;

    bool operator==(const Finding&) const = default;
};

/// One row of a table of rules over a `Subject`, which is whatever the rules need to see:
///
///     const Rule<Record> headerRules[] = {
///         {"NP010", [](auto& d) { return isEmpty(d[gdhead.inltransmode]); }, "Polje 26 - Vrsta prijevoza ..."},
///     };
template <class Subject>
struct Rule {
    /// A fixed text, or a function of the subject.
    class Message {
    public:
        Message(const char* text) : m_make([text](const Subject&) { return QString::fromUtf8(text); }) {}
        template <std::invocable<const Subject&> Make>
        Message(Make make) : m_make(std::move(make)) {}
        QString operator()(const Subject& subject) const { return m_make(subject); }

    private:
        std::function<QString(const Subject&)> m_make;
    };

    const char* code;
    std::function<bool(const Subject&)> isBroken;
    Message message;
    Severity severity = Severity::Error;
    bool placed = true; ///< false: its findings name no place, whatever the check was given
};

/// What a check found, in the order in which it was found.
class Findings {
public:
    void add(Finding finding) { m_entries.push_back(std::move(finding)); }

    /// Adds a finding for each rule of the table that the subject breaks.
    template <class Rules, class Subject>
    void check(const Rules& rules, const Subject& subject, const FindingPlace& place = {}) {
        for (const auto& rule : rules) {
            if (rule.isBroken(subject))
                add({rule.severity, QString::fromUtf8(rule.code), rule.message(subject),
                     rule.placed ? place : FindingPlace{}});
        }
    }

    const std::vector<Finding>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.empty(); }

private:
    std::vector<Finding> m_entries;
};

/// What a "Provjeri" button asks to have checked.
enum class CheckScope { Item, Header, All };

} // namespace vestar
