/*
 * Holds one probe pointer; a later SetFailureProbe replaces it, and null turns forced failures
 * off.
 */
#include "platform/library/forced_failures.h"

namespace kel::library {
namespace {

FailureProbe g_probe = nullptr;

}  // namespace

void SetFailureProbe(FailureProbe probe) { g_probe = probe; }

bool FailureForced(const char* operation) { return g_probe != nullptr && g_probe(operation); }

}  // namespace kel::library
