#pragma once
// The editor's pictures, drawn by its own code as shapes on a 16 x 16 grid,
// so they stay crisp at every size and screen density.

#include <QIcon>
#include <QList>

namespace app {

enum class Picture {
  // ImageList1, by index: 0 serves Open, Scen OOB and Scen PDT.
  Open = 0,
  Save = 1,
  Exit = 2,
  Contents = 3,
  Find = 4,
  Print = 5,  // serves no command; the Printable OOB tab's print button shows it
  Replace = 6,
  // Outside the list.
  Program,    // window icon and the About box
  CheckMark,  // the Sort dialog's OK button
  DeleteMark, // "Delete Air Unit"
};

QIcon picture(Picture which);

// ImageList1: the seven pictures, indexes 0 to 6.
QList<QIcon> imageList1();

}  // namespace app
