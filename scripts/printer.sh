# Sourced by isolated.sh: a CUPS server of the run's own with one PDF printer, so that programs under
# Wine print for real. Jobs become PDF files in $print_out; the server listens only on a socket in
# the run's folder, and CUPS_SERVER leads Wine's printing there.
# start_printer RUN-FOLDER
start_printer() {
  local cups=$1/cups id
  id=$(basename "$1")
  print_out=$1/printed
  mkdir -p "$cups"/{spool,tmp,state,cache,ppd} "$print_out"
  # filters run as lp: they must reach the spool through the run's folder
  chmod 0711 "$1" "$cups"
  chmod 0777 "$print_out" "$cups/tmp"
  cat >"$cups/cups-files.conf" <<CONF
ServerRoot $cups
RequestRoot $cups/spool
TempDir $cups/tmp
StateDir $cups/state
CacheDir $cups/cache
ErrorLog $cups/error_log
AccessLog /dev/null
PageLog /dev/null
User lp
Group lp
SystemGroup root
CONF
  cat >"$cups/cupsd.conf" <<CONF
Listen $cups/cups.sock
LogLevel warn
Browsing Off
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
  cp /etc/cups/raw.types /etc/cups/raw.convs "$cups/" 2>/dev/null || true
  # cups-pdf reads cups-pdf-NAME.conf for a queue whose device is cups-pdf:/NAME
  printer_conf=/etc/cups/cups-pdf-$id.conf
  printf 'Out %s\nAnonDirName %s\nSpool %s/cups-pdf\nGrp root\n' "$print_out" "$print_out" "$cups" >"$printer_conf"
  mkdir -p "$cups/cups-pdf"
  export CUPS_SERVER=$cups/cups.sock DAPPLIN_PRINT_OUT=$print_out
  /usr/sbin/cupsd -f -c "$cups/cupsd.conf" -s "$cups/cups-files.conf" </dev/null >/dev/null 2>&1 &
  cupsd_pid=$!
  for _ in $(seq 50); do [ -S "$CUPS_SERVER" ] && break; sleep 0.1; done
  # (lpadmin warns that printer drivers are deprecated)
  lpadmin -p PDF -E -v "cups-pdf:/$id" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
}

stop_printer() {
  [ -z "${cupsd_pid:-}" ] || kill "$cupsd_pid" 2>/dev/null || true
  [ -z "${printer_conf:-}" ] || rm -f "$printer_conf"
}
