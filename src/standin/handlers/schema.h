#pragma once

namespace tillside {

// Everything that the stand-in stores. A snapshot of the main game has the empty text as its event. Dates of the
// schedule are counts of 100 ns. A temporary offer's window is the timing that the offers file gave it, and empty for
// one that a test set.
inline constexpr const char* StandInSchema = R"(
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY, account TEXT NOT NULL UNIQUE, nick TEXT NOT NULL, blocked INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS tokens (
        digest TEXT PRIMARY KEY, player INTEGER NOT NULL, kind INTEGER NOT NULL, UNIQUE (player, kind));
    CREATE TABLE IF NOT EXISTS params (
        player INTEGER NOT NULL, name TEXT NOT NULL, value INTEGER NOT NULL, PRIMARY KEY (player, name));
    CREATE TABLE IF NOT EXISTS snapshots (
        id INTEGER PRIMARY KEY, player INTEGER NOT NULL, event TEXT NOT NULL, created_at TEXT NOT NULL,
        data TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS snapshots_by_owner ON snapshots (player, event);
    CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);
    CREATE TABLE IF NOT EXISTS first_start (id INTEGER PRIMARY KEY, at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS schedule (
        event TEXT PRIMARY KEY, start_at INTEGER NOT NULL, end_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS rooms (
        event INTEGER NOT NULL, player INTEGER NOT NULL, points INTEGER NOT NULL DEFAULT 0,
        milestones INTEGER NOT NULL DEFAULT 0, claimed INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (event, player));
    CREATE TABLE IF NOT EXISTS exceptions (id INTEGER PRIMARY KEY, created_at TEXT NOT NULL, report TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS payments (
        id INTEGER PRIMARY KEY, player INTEGER NOT NULL, sku TEXT NOT NULL, price REAL NOT NULL,
        completed INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS mails (
        id INTEGER PRIMARY KEY, player INTEGER NOT NULL, title TEXT NOT NULL, text TEXT NOT NULL,
        rewards TEXT NOT NULL, read INTEGER NOT NULL DEFAULT 0, got_rewards INTEGER NOT NULL DEFAULT 0,
        deleted INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS mails_by_owner ON mails (player);
    CREATE TABLE IF NOT EXISTS temporary_offers (
        player INTEGER NOT NULL, id INTEGER NOT NULL, name TEXT NOT NULL, started_at TEXT NOT NULL,
        ended_at TEXT NOT NULL, window TEXT NOT NULL, PRIMARY KEY (player, id));
    CREATE TABLE IF NOT EXISTS offers_set_by_hand (player INTEGER PRIMARY KEY);
)";

} // namespace tillside
