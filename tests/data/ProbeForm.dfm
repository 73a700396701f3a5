object ProbeForm: TProbeForm
  Caption = 'Probe'
  object Button1: TButton
    Caption = 'x'
  end
end
