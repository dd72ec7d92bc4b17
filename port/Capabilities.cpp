/*
 * Empties the caller's capability sets, then the ambient set, and throws with the system's reason
 * if either step fails.
 */
#include "Capabilities.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/capability.h>

namespace io {

void DropAllCapabilities() {
    cap_t none = cap_init();
    if (none == nullptr)
        throw std::runtime_error(std::string("Could not drop capabilities: ") +
                                 std::strerror(errno));
    const int rc = cap_set_proc(none);
    // Saved before cap_free, which may overwrite the errno that the message needs.
    const int error = errno;
    cap_free(none);
    if (rc != 0 || cap_reset_ambient() != 0)
        throw std::runtime_error(std::string("Could not drop capabilities: ") +
                                 std::strerror(rc != 0 ? error : errno));
}

} // namespace io
