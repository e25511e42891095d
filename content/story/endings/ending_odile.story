@Ending 34 keeper=odile affection=150

- bg=attic music=GLIMMER sound=Paper: A memorandum came under my door. [i]The head keeper will be dealing with her correspondence at five. A witness is required.[/i] | 门缝下塞进来一份备忘录：[i]首席守护人将于五时处理信件。需见证人一名。[/i]
- irondoor bg=undercroft show=odile: She had put on her best collar. | 她换上了最好的那副领子。
odile: I chose five in the morning so that I should not have time to think. I have therefore been up all night. | 我选在凌晨五点，是为了不给自己时间多想。结果我想了一整夜。
odile sad: You carried this for me, in the water. I watched you, and thought: why, it is only a letter. | 那天在水里，是你替我捧着它。我看着你，心想：原来它只是一封信。
-: She undid the button of her right glove, and then seemed to forget how the rest went. | 她解开右手手套的扣子，然后好像忘了接下来该怎么做。
*: Hold out my hand for the glove. | 伸出手，替她拿手套。
  odile closed: Thank you. I shall want it back. The glove, I mean. You may leave the hand where it is. | 谢谢。回头要还给我的，我是说手套。手可以就放在那儿。
*: "Name of claimant?" | “认领人姓名？”
  odile smile: Odile, of this address. Bless you. I can do anything if there is a form. | 奥黛尔，住本址。多谢你。只要有表格，我什么都做得到。
- memory sound=Chime: She picked it up. | 她拿起了信。
odile surprise memory: It is the morning she left. I am on the step, being reliable. She is walking away, and I have gone in. | 是她走的那天早上。我站在台阶上，一副靠得住的样子。她越走越远，我进屋了。
odile sad memory: No. I have not gone in. I have gone up to the gallery, and I am waving a tablecloth. And she has turned round. | 不。我没有进屋。我跑上了灯廊，在挥一块桌布。而她回头了。
odile pain: She saw. All these years I have thought that the last thing was what I said. | 她看见了。这么多年，我一直以为最后留给她的是那句话。
me: You haven't opened it yet. | 信你还没拆呢。
odile: Not down here. It should be read where there is a view of the road. | 不在这儿拆。该在看得见那条路的地方读。
- door bg=hall pic=cha_1_Ending sound=Paper: She opened the front door. The sun was just getting its chin over Marram. | 她打开大门。太阳刚把下巴搁上沙芦镇的屋顶。
odile: "Dear Dilly." Nobody is to know about that. "I saw the tablecloth, you idiot. You had not taken the spoons off." | “亲爱的黛黛。”这个称呼不许外传。“我看见桌布了，你这傻瓜。勺子你都没先拿下来。”
odile: "I am not going to say come. You would, and you would hate it. You love that place, and I only loved you." | “我不会叫你来。你会来的，然后会过得很难受。你爱那个地方，而我爱的只是你。”
odile: "So stay, and be happy on purpose. Write when you can. I know that you will want to get it right. I can wait." | “所以留下吧，并且要存心过得快活。有空就回信。我知道你一定想写得妥帖。我等得起。”
-: She turned it over, in case there was any more. | 她把信翻过来，看背面还有没有。
odile: She has spelled "purpose" with two Rs. | “快活”的“活”字，她少写了一点。
odile laugh pic=off: It was the right life. It was the right one all the time, and I have been living it like a waiting room! | 我没有选错。这一生从来就没有选错，我却把它过成了候车室！
-: She cried as she did everything, thoroughly and from the beginning. I held the spectacles. | 她哭起来和做别的事一样，从头开始，一丝不苟。眼镜由我拿着。
- fade bg=stacks music=UNDERTOW show=odile: Afterwards, she took down the five earlies and turned each one over. | 之后，她取下那五件早到物，一件件翻过来。
odile 2: Now I can look at this. Under the clip. Inside the lid. On the clapper. They are scratched very small. | 现在我可以正视这件事了。笔夹下面，壶盖里面，钟舌上。都刻得很小。
me: Numbers. One of five, two of five... | 是编号。五之一，五之二……
odile: The smallest first, so as not to frighten us. The door last, when we could bear it. | 最小的先来，免得吓着我们。门放在最后，等我们承受得住的时候。
odile: The pen I ordered. Bram's kettle. A bell for Suyin, Gerald for Teo, the wreath for Posy. One each, {0}. | 我订的笔。布拉姆的壶。钟是给素音的，杰拉德给泰奥，花环给波茜。一人一件，{0}。
odile surprise zoom: The sea does not do that. [F2B84B]They were put in order.[-] This is not wreckage. It is a catalogue. | 大海不会这么做。[F2B84B]它们是被人排好顺序的。[-]这不是残骸，这是一份目录。
me: Whose? | 谁编的？
odile evade: Somebody properly trained. I should like to think that I had a hand in it. | 一个受过良好训练的人。我愿意相信，其中有我的一份功劳。
- fade bg=vault music=GLIMMER sound=Gull: Colette's answer came in nine days. It said, [i]"That was quick. Arriving Tuesday. Hide the tablecloth."[/i] | 科莱特的回信九天就到了。上面写着：[i]“回得真快。星期二到。把桌布藏好。”[/i]
odile: There remains one item. Your term has expired, and I have no procedure for what I wish to say. | 还有最后一项。你的任期已满，而我想说的话，没有现成的规程可循。
odile evade: We had got to page ninety from the front, and page sixty from the back. I should be sorry not to meet in the middle. | 我们从前往后抄到了第九十页，从后往前抄到了第六十页。若不能在中间会合，我会很遗憾。
me: It'll take years. | 那得好多年呢。
odile smile: I have checked the figure. It will take all of them. | 我核算过了。要用上往后所有的年头。
- pic=cha_1_Ending reward=9110: That evening I put up the hook. She held the ruler. | 那天傍晚，我把挂钩钉了起来。尺子是她按着的。
