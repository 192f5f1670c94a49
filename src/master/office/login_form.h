#pragma once

#include <QString>

namespace vestar {

/// Begins drawing the form's picture on a thread of its own, so that the form shows sooner.
void drawLoginFormAhead();
/// Shows the login form and gives the operator's id; "" after "Cancel" and after the third wrong password.
QString askForOperator();

} // namespace vestar
