# Stage timing: `stage NAME COMMAND...` runs a stage and records its wall time
# and the CPU time (user + system) of everything it ran; the table is printed
# when the script ends, also after a failure.
stage_names=()
stage_rows=()
stage_times_file=$(mktemp)
# Sets stage_cpu_now to the CPU seconds of the finished children; `times` must
# run in this shell, not in a command substitution's.
stage_cpu() {
    times >"$stage_times_file"
    read -r _ _ user system <<<"$(tr '\n' ' ' <"$stage_times_file")"
    stage_cpu_now=$(awk -v u="$user" -v s="$system" 'function sec(x, t) { split(x, t, /[ms]/); return t[1] * 60 + t[2] }
        BEGIN { printf "%.1f", sec(u) + sec(s) }')
}
stage() {
    local name=$1 start cpu
    shift
    start=$EPOCHREALTIME
    stage_cpu
    cpu=$stage_cpu_now
    stage_names+=("$name")
    stage_rows+=("")
    "$@"
    stage_cpu
    stage_rows[-1]=$(awk -v w0="$start" -v w1="$EPOCHREALTIME" -v c0="$cpu" -v c1="$stage_cpu_now" \
        'BEGIN { printf "%8.1f %8.1f", w1 - w0, c1 - c0 }')
}
stage_start=$EPOCHREALTIME
stage_report() {
    local i
    stage_cpu
    printf '\n%-28s %8s %8s\n' "stage" "wall s" "cpu s"
    for i in "${!stage_names[@]}"; do
        printf '%-28s %s\n' "${stage_names[$i]}" "${stage_rows[$i]:-  failed}"
    done
    awk -v w="$(awk -v a="$stage_start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')" -v c="$stage_cpu_now" \
        'BEGIN { printf "%-28s %8.1f %8.1f\n", "total", w, c }'
    rm -f "$stage_times_file"
}
trap stage_report EXIT
