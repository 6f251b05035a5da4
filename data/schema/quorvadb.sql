-- Local database of a profile: the task list. One statement per ';'-terminated line group.
CREATE TABLE IF NOT EXISTS tarefas (
  Indice INTEGER PRIMARY KEY AUTOINCREMENT,
  Ordem INTEGER NOT NULL DEFAULT 0,
  ID_Modulo INTEGER NOT NULL,
  TxtModulo TEXT,
  ID_SubModulo INTEGER,
  TxtSubModulo TEXT,
  Quantidade INTEGER,
  TxtQtd TEXT
);
CREATE INDEX IF NOT EXISTS tarefas_ordem ON tarefas (Ordem);
