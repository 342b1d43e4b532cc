#pragma once
// The imports register and the transfer viewer as page 3 of the main
// window, with the transfer store and the meter-file import they work on.

#include <functional>

namespace vorlix
{

class TAppForm;
class TTransfersListForm;

// opener: run on every new register page, to set what other parts of the
// program offer it (the download wizard's openers).
void InstallTransferTools(TAppForm& form, std::function<void(TTransfersListForm&)> opener = {});

} // namespace vorlix
