#pragma once
// Windows that keep hold of a file's stacks or entries beyond one command (the study windows with
// their entry sources) learn here that a file is about to go. The file tells its listeners at the
// start of its destruction, while its lessons, stacks and entries are still whole.

class CStackFile;

class IFileClosingListener {
public:
    virtual ~IFileClosingListener() = default;
    // The file is being destroyed; forget every pointer into it.
    virtual void FileClosing(CStackFile& file) = 0;
};

// A listener joins at most once; one that leaves while the listeners are told is not told.
void AddFileClosingListener(IFileClosingListener* listener);
void RemoveFileClosingListener(IFileClosingListener* listener);
// Tells every listener that the file goes.
void NotifyFileClosing(CStackFile& file);
