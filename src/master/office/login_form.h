#pragma once

#include <QString>

namespace vestar {

/// Shows the login form and gives the operator's id; "" after "Cancel" and after the third wrong password.
QString askForOperator();

} // namespace vestar
