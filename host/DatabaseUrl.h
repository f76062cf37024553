// Where the dictionary is.
#pragma once

#include <QString>

namespace host {

struct DatabaseUrl {
    enum class Kind { Sqlite, Postgres };

    QString text;  // as it was given but for passwords, for messages
    Kind kind = Kind::Sqlite;
    QString file;  // of SQLite

    // Of PostgreSQL. What is left out is found as its own programs find it: in their environment
    // variables, ~/.pgpass and defaults.
    QString host;
    int port = -1;
    QString user;
    QString password;
    QString database;
    QString options;  // "name='value'" one behind the other, such as sslmode
};

// "sqlite:FILE" or "postgresql://USER:PASSWORD@HOST:PORT/NAME?OPTION=VALUE", of which only the name
// is needed. Throws host::Error for every other text.
DatabaseUrl ParseDatabaseUrl(const QString& url);

}  // namespace host
