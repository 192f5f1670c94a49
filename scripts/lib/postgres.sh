# A throwaway PostgreSQL on loopback; sourced, never run.

# The server refuses to run as root.
as_postgres_owner() {
    if ((EUID == 0)); then
        (cd / && runuser -u postgres -- "$@")
    else
        "$@"
    fi
}

stop_postgres() {
    local home
    for home in "$postgres_home" ${german_postgres_home:+"$german_postgres_home"}; do
        as_postgres_owner "$postgres_bin/pg_ctl" -D "$home/data" -m immediate stop &>/dev/null || true
        rm -rf "$home"
    done
}

# Starts the server, names it in VESTAR_TEST_POSTGRES, and stops it when the script ends. It names a standby that is
# never there, and commits wait for it only in a session that asks to (tests/support/answer_loss.h).
start_postgres() {
    local password port
    postgres_bin=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort -V | tail -1)
    postgres_home=$(mktemp -d /tmp/vestar-postgres.XXXXXX)
    trap stop_postgres EXIT
    password=$(openssl rand -hex 16)
    echo "$password" >"$postgres_home/password"
    ((EUID != 0)) || chown -R postgres "$postgres_home"

    as_postgres_owner "$postgres_bin/initdb" -D "$postgres_home/data" -U vestar --pwfile "$postgres_home/password" \
        -A md5 -E UTF8 --locale=C.UTF-8 --no-sync >/dev/null

    # The bind itself is the test of whether a port is free.
    for _ in {1..10}; do
        port=$((20000 + RANDOM % 10000))
        as_postgres_owner "$postgres_bin/pg_ctl" -D "$postgres_home/data" -l "$postgres_home/log" -w start \
            -o "-h 127.0.0.1 -p $port -k '' -c fsync=off -c full_page_writes=off -c autovacuum=off" \
            -o "-c max_locks_per_transaction=1024" \
            -o "-c synchronous_standby_names=absent_standby -c synchronous_commit=local" &>/dev/null || continue
        export VESTAR_TEST_POSTGRES="DRIVER={PostgreSQL Unicode};SERVER=127.0.0.1;PORT=$port;DATABASE=postgres"
        VESTAR_TEST_POSTGRES+=";CommLog=0;UID=vestar;PWD=$password"
        return
    done
    cat "$postgres_home/log" >&2
    fail "PostgreSQL did not start"
}

# Beside it, a server that speaks German, as a server does whose own translations are installed, named in
# VESTAR_TEST_POSTGRES_GERMAN: what it answers a login is told by what it is, not by its words. Needs start_postgres.
start_german_postgres() {
    local port
    german_postgres_home=$(mktemp -d /tmp/vestar-postgres-de.XXXXXX)
    cp "$postgres_home/password" "$german_postgres_home/password"
    ((EUID != 0)) || chown -R postgres "$german_postgres_home"
    as_postgres_owner "$postgres_bin/initdb" -D "$german_postgres_home/data" -U vestar \
        --pwfile "$german_postgres_home/password" -A md5 -E UTF8 --locale=C.UTF-8 --no-sync >/dev/null
    for _ in {1..10}; do
        port=$((30000 + RANDOM % 10000))
        as_postgres_owner env LANGUAGE=de "$postgres_bin/pg_ctl" -D "$german_postgres_home/data" \
            -l "$german_postgres_home/log" -w start -o "-h 127.0.0.1 -p $port -k '' -c fsync=off" &>/dev/null || continue
        export VESTAR_TEST_POSTGRES_GERMAN="DRIVER={PostgreSQL Unicode};SERVER=127.0.0.1;PORT=$port;DATABASE=postgres"
        VESTAR_TEST_POSTGRES_GERMAN+=";CommLog=0;UID=vestar;PWD=$(cat "$german_postgres_home/password")"
        return
    done
    cat "$german_postgres_home/log" >&2
    fail "PostgreSQL in German did not start"
}
