#pragma once
// FormOsnZnach: the small current-values window of the F10/F11 keys.
namespace ostrel {

class Form1;

// Loads the window without showing it.
void LoadFormOsnZnach(Form1& form);

}  // namespace ostrel
