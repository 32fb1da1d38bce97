/*
 * Maps an SQLite result code onto the DbErrorClass that a DbError carries, so that damaged files,
 * full disks, lock conflicts and permission failures can be told apart without knowing SQLite's
 * codes.
 */
#include "case/DbError.h"

#include <sqlite3.h>

namespace vernoa {

DbErrorClass ClassOfSqliteCode(int code) {
    // An extended result code keeps its primary code in the low byte, so masking first lets
    // SQLITE_BUSY_SNAPSHOT fall under SQLITE_BUSY and become SharingViolation.
    switch (code & 0xFF) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return DbErrorClass::DamagedTable;
        case SQLITE_NOMEM:
            return DbErrorClass::OutOfMemory;
        case SQLITE_FULL:
            return DbErrorClass::DiskFull;
        case SQLITE_CONSTRAINT:
            return DbErrorClass::KeyViolation;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return DbErrorClass::SharingViolation;
        case SQLITE_CANTOPEN:
            return DbErrorClass::FolderMissing;
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH:
            return DbErrorClass::PathNotAllowed;
        // Codes not listed, such as I/O errors, land here; InvalidValue is not produced by this
        // mapping.
        default:
            return DbErrorClass::Other;
    }
}

}  // namespace vernoa
