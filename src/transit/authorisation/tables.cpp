#include "transit/authorisation/tables.h"

namespace vestar {

const AuthCode authcode;

} // namespace vestar
