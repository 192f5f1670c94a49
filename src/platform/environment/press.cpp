#include "platform/environment/press.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <vector>

namespace vestar {
namespace {

int depth = 0;
quint64 pressesBegun = 0;
/// Of the running press.
quint64 current = 0;
int currentLevel = 0;
/// What the running press told.
std::vector<const char*> told;
/// How often the running press asked the operator.
int asked = 0;

bool inPress() {
    const QCoreApplication* application = QCoreApplication::instance();
    return depth > 0 && application && QThread::currentThread() == application->thread();
}

int loopLevel() {
    return QThread::currentThread()->loopLevel();
}

bool holds(const char* what) {
    return std::ranges::any_of(told, [&](const char* each) { return std::strcmp(each, what) == 0; });
}

} // namespace

// A window that blocks runs an event loop of its own, deeper than the one that the press began in.
OperatorPress::OperatorPress() : m_outer(current), m_outerLevel(currentLevel) {
    if (depth++ == 0 || loopLevel() > currentLevel) {
        current = ++pressesBegun;
        currentLevel = loopLevel();
        m_outerTold = std::exchange(told, {});
        m_outerAsked = std::exchange(asked, 0);
    }
}

OperatorPress::~OperatorPress() {
    if (current != m_outer) {
        told = std::move(m_outerTold);
        asked = m_outerAsked;
    }
    current = m_outer;
    currentLevel = m_outerLevel;
    --depth;
}

std::optional<quint64> currentPress() {
    return inPress() ? std::optional(current) : std::nullopt;
}

bool toldInPress(const char* what) {
    if (!inPress())
        return false;
    if (holds(what))
        return true;
    told.push_back(what);
    return false;
}

bool wasToldInPress(const char* what) {
    return inPress() && holds(what);
}

void operatorAsked() {
    if (inPress())
        ++asked;
}

int askedInPress() {
    return inPress() ? asked : 0;
}

} // namespace vestar
