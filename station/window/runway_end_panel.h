#pragma once
// The main window's side of the runway end in use: the panel of the end in
// use marked, and the operator's switch of the end (Form1.OptionKurs.Click).
namespace ostrel {

class Form1;
class Station;

// The frame of the end in use titled "Рабочий курс " and its designator;
// both frames and wind roses in the colour of their end.
void ShowCourseInUse(Station& station, Form1& form);

// Form1.OptionKurs.Click(index): the end `index` + 1 taken into use, with
// every value entered by hand moved to it; nothing when it is in use already.
void RunwayEndChosen(Station& station, Form1& form, int index);

}  // namespace ostrel
