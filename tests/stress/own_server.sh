#!/usr/bin/env bash
# Starts a throwaway PostgreSQL and prints its connection text. Then runs each line of its input as a pg_ctl command.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"
source "$root/scripts/lib/postgres.sh"

start_postgres
echo "$VESTAR_TEST_POSTGRES"
while read -ra command; do
    as_postgres_owner "$postgres_bin/pg_ctl" -D "$postgres_home/data" -l "$postgres_home/log" -w "${command[@]}" \
        >/dev/null </dev/null
    echo done
done
