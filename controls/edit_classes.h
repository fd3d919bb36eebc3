#pragma once
// The window classes of the two edits, by which a dialog template or CreateWindowEx places them (what each
// does: controls.h). Plain macros, so that a resource script can include them too.
#define CONTROLS_FILENAME_EDIT_CLASS "TFilenameEdit"
#define CONTROLS_DATE_EDIT_CLASS "TDateEdit"
