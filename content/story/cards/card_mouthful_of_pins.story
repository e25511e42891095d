@Card 42011

- bg=mending_room music=CAPER: Posy does her best talking with a dozen pins in her mouth. It takes about a month to learn the language. | 波茜最能说的时候，嘴里总含着一打别针。这门语言大约要学一个月。
posy 2: Mf hm mm-mf. | 唔呼嗯唔。
-: That is "turn round". I turned round. | 这是“转过去”。我转了过去。
posy angry: Mm-[i]mf[/i]. | 嗯[i]唔[/i]。
-: That is "the other round". | 这是“往另一边转”。
posy: Mm hm-mf mm, hm mf-mm-hm, mf mm hmm. Mf mm-mm hm mf hmm-mm. | 嗯呼唔嗯，呼唔嗯呼，唔嗯哼。唔嗯嗯呼唔哼嗯。
-: This was new. It was long, and rather soft, and addressed to my hem. She plainly thought I was still a beginner. | 这句是新的。很长，很轻，是对着我的衣摆说的。她显然以为我还是初学者。
- music=HEARTH: It meant, "I always leave extra in your seams, so you'll have to come back and have them taken in." | 意思是：“我总把你的衣缝多留一点，这样你就得再回来找我改。”
*: Take a pin, and answer in kind. | 含一根别针，用同样的话回答。
  me: Mm mf. Hm mm-mf hmm. | 嗯唔。呼嗯唔哼。
  -: "I know. I've been pulling my buttons off on purpose." | “我知道。我的扣子都是故意揪掉的。”
*: Say aloud that it does feel loose. | 大声说，是觉得有点松。
  me: It's a bit loose, now you mention it. I may have to come back several times. | 你这么一说，是有点松。我恐怕得再来好几趟。
posy surprise shock: Mf! | 唔！
- shake: Twelve pins hit the floor. I counted, and made her count, and we found them all. | 十二根别针掉了一地。我数了一遍，又让她数了一遍，一根不少。
posy evade sweat: How long have you been fluent? | 你什么时候全听得懂的？
me: Since the day you said what you thought of Mr Pell's trousers. | 从你点评佩尔先生裤子的那天起。
posy laugh: Oh, help. Twenty years I've been saying what I like in there! | 哎哟，完了。二十年来我在那里头可是想说什么就说什么！
posy smile: Well, I'm not stopping. You'll just have to know things. Mf hm. | 反正我是不会改的。你就只好都知道了。唔呼。
