// The one ending of the explorer's commands.
#include "explore/Zakonczenie.h"

#include "console/StandardStreams.h"
#include "explore/Program.h"

namespace taylor::explore {

int zakoncz(std::initializer_list<const std::string*> bledy, const Nieliczby* nieliczby) {
    const int status = zglosBledy(kProgram, bledy);
    if (nieliczby != nullptr) {
        nieliczby->zglos();
    }
    return status;
}

}  // namespace taylor::explore
