#pragma once

#include <QString>

struct Session;

// Where the picture of a stock item is kept: a file in the `Items` folder of the company's
// documents folder, named by the list's picture column, or else by the item's PicName, or
// else by its column that the company's picture-name option names. A ".jpg" name finds its
// ".jpeg" twin and the other way round. Only a name's last part counts, so that a name read
// from a sheet or a cell never leads out of the folder. Empty when no such file exists.
QString ItemPictureFile(const Session& session, qint32 itemId, const QString& fileName);

// A picture the multi-item grid took with the camera, in the system's temporary folder; only
// the name's last part counts. Empty when the name is empty or the file is not there.
QString TempPictureFile(const QString& fileName);
