// The table component lives with the other components; this header stays for callers that
// include it from here.
#pragma once

#include "platform/mlbc.h"
