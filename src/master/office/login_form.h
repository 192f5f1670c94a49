#pragma once

#include <QString>

namespace vestar {

/// Begins drawing the form's picture and loading the password library, each on a thread of its own, so that the form
/// shows and checks sooner.
void prepareLoginFormAhead();
/// Shows the login form and gives the operator's id; "" after "Cancel" and after the third wrong password.
QString askForOperator();

} // namespace vestar
