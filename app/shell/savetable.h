// Saving the table after a change, with everything the user must be told on the way: a
// file that changed on disk meanwhile is merged (only its conflicts asked, in the update
// dialog's form), one that could not be read at start is kept, one that can no longer be
// read is kept aside, and a failure is said with the system's reason.
#pragma once

class QWidget;
class TCountryTable;
class TDataFile;
class TMlb2;

// Writes table through dataFile, owner's boxes saying what happened. Returns whether the
// table took changes from the file on disk, so that the window shows them.
bool SaveTable(QWidget* owner, TDataFile& dataFile, TMlb2& table, const TCountryTable& model);
