/*
 * Gives the program's time from one replaceable function, so that the moment and the day both
 * follow an installed clock.
 */
#include "platform/environment/clock.h"

namespace vestar {
namespace {

std::function<QDateTime()> installedClock;

} // namespace

QDateTime now() {
    return installedClock ? installedClock() : QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
}

QDate today() {
    return now().date();
}

void setClock(std::function<QDateTime()> clock) {
    installedClock = std::move(clock);
}

} // namespace vestar
