# Shared by the walk benchmarks, after common.sh: a temporary $folder, agents on loopback that end with the script,
# and the measuring of a walker. Sourcing it builds the benchmark and sets $bench.

build release zusnmp_bench
bench=$root/build/release/bench/zusnmp_bench
folder=$(mktemp -d)
agents=()
trap 'for agent in "${agents[@]}"; do kill "$agent" 2>/dev/null; wait "$agent" 2>/dev/null || true; done; rm -rf "$folder"' EXIT

# wait_for_agent PORT: until the agent on loopback answers, for two minutes at most.
wait_for_agent() {
    MIBS='' snmpgetnext -v2c -c public -t 1 -r 120 "127.0.0.1:$1" 1.3.6.1 >/dev/null
}

# start_snmpsim PORT RECORDING: serves the recording as community "public" for an hour at most.
start_snmpsim() {
    local port=$1 data=$folder/snmpsim-$1
    mkdir -p "$data/data" "$data/cache"
    cp "$2" "$data/data/public.snmprec"
    chmod a+rwX "$folder"
    chmod -R a+rwX "$data"
    local unprivileged=()
    [ "$(id -u)" != 0 ] || unprivileged=(--process-user=nobody --process-group=nogroup)
    timeout 3600 snmpsimd --data-dir="$data/data" --cache-dir="$data/cache" --logging-method=null \
        --agent-udpv4-endpoint="127.0.0.1:$port" "${unprivileged[@]}" &
    agents+=($!)
}

# measure NAME COMMAND... leaves the OIDs that the command printed in $folder/NAME, and its processor time in seconds
# and its peak memory in kB in $folder/NAME.processor and $folder/NAME.peak.
measure() {
    local name=$1 wall user system peak
    shift
    # A value of several lines goes on in lines that do not begin with an OID.
    /usr/bin/time -f '%e %U %S %M' -o "$folder/time" "$@" |
        awk '$1 ~ /^\.?[0-9]+(\.[0-9]+)+$/ { sub(/^\./, "", $1); print $1 }' | uniq >"$folder/$name"
    read -r wall user system peak <"$folder/time"
    awk "BEGIN { print $user + $system }" >"$folder/$name.processor"
    echo "$peak" >"$folder/$name.peak"
    printf '%s: %d rows in %s s, processor %s s, peak memory %d MB\n' "$name" "$(wc -l <"$folder/$name")" "$wall" \
        "$(cat "$folder/$name.processor")" "$((peak / 1024))"
}

# compare_walks PORT OID NAME: walks in the walk window and with snmpwalk, one after the other, checks that both
# listed the same OIDs, and gives the ratio of their processor times.
compare_walks() {
    local port=$1 oid=$2 name=$3 alone snmpwalk
    measure "$name-walk" "$bench" walk 127.0.0.1 "$port" public "$oid" 2>"$folder/$name-walk.log"
    measure "$name-snmpwalk" env MIBS='' snmpwalk -v2c -c public -On -Oq -t 5 "127.0.0.1:$port" "$oid"
    cmp -s "$folder/$name-walk" "$folder/$name-snmpwalk" || { echo "The two walks listed other OIDs." >&2; exit 1; }
    alone=$(sed -n 's/^processor time of the walk: \([0-9.]*\) s$/\1/p' "$folder/$name-walk.log")
    snmpwalk=$(cat "$folder/$name-snmpwalk.processor")
    printf '%s: the walk took %s times the processor time of snmpwalk; the walk alone, without the start of the' \
        "$name" "$(awk "BEGIN { printf \"%.2f\", $(cat "$folder/$name-walk.processor") / $snmpwalk }")"
    printf ' program, %s s, %s times\n' "$alone" "$(awk "BEGIN { printf \"%.2f\", $alone / $snmpwalk }")"
}
