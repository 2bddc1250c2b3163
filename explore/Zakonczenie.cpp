// The one ending of the explorer's commands.
#include "explore/Zakonczenie.h"

#include "console/StandardStreams.h"
#include "explore/Program.h"
#include "explore/Wyjscie.h"

namespace taylor::explore {

int zakoncz(std::initializer_list<const std::string*> bledy, const Nieliczby* nieliczby) {
    // The status comes from the output failures alone; the note on results that are not numbers
    // leaves it unchanged.
    const int status = zglosBledy(kProgram, bledy);
    if (nieliczby != nullptr) {
        nieliczby->zglos();
    }
    return status;
}

int zakoncz(Wyjscie& wyjscie, const Nieliczby* nieliczby) {
    // Flushed first, as buffered bytes can still fail.
    wyjscie.oproznij();
    return zakoncz({&wyjscie.blad()}, nieliczby);
}

}  // namespace taylor::explore
