#pragma once
// The runway end in use.
namespace ostrel {

class Form1;
class Station;

// Derives the designator of the end in use (CourseIndex) and marks its panel.
void SetCourseInUse(Station& station, Form1& form);

}  // namespace ostrel
