// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FollowedFile.h"
#include "Station.h"

#include <QObject>
#include <QString>
#include <optional>

namespace userfiles {

// The station list in use and the file it is kept in. Without a file it holds the built-in
// stations; a file with a fault is never half-used: the list in use stays, and the fault is
// told. A file changed by hand while the panel runs is read again and taken in.
class StationBook : public QObject {
    Q_OBJECT

public:
    explicit StationBook(QObject* parent = nullptr);

    const StationTable& table() const { return table_; }
    // Whether changes are kept in a file: one is in use, and it has no fault to mend first.
    bool editable() const { return !path_.isEmpty() && fault_.isEmpty(); }
    // Whether a file is to be used but none is there yet: the user keeps no list of their own.
    bool noListYet() const { return editable() && !fileTable_; }

    // Reads the list from this file and follows it from now on; tells a fault, and once that
    // the file's folder is one other users can write.
    void useFile(const QString& path);

    // Writes the changed list and uses it; on a failure to write, says so and still uses it,
    // so that nothing is lost in the window. A list that cannot be written (no file in use,
    // or one with a fault) is refused, and so is a fault in the list itself.
    void change(const StationTable& table);

signals:
    void tableChanged();
    // A fault in the file, or a change that could not be written: plain text, for the user.
    void problem(const QString& text);
    // The problem told last is over: the file reads without a fault, or a change was written.
    void mended();

private:
    void readFile();
    void use(const StationTable& table);
    void tell(const QString& text);
    void over();

    StationTable table_;
    // What the file held when last read or written: a change that could not be written stays
    // in the window until the file itself changes.
    std::optional<StationTable> fileTable_;
    QString path_;
    QString fault_;
    bool told_ = false; // a problem was told and is not over yet
    FollowedFile file_;
};

} // namespace userfiles
